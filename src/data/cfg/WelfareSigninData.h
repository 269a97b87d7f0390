// The monthly sign-in: the reward of each sign-in of the month and the tiers of sign-ins counted.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct WelfareSignDayRow {
    int days = 0;       ///< The row's place, 1 to 31: the calendar cell and the id of its claims.
    Gains normal_gain;  ///< The cell shows the first.
    Gains charge_gain;  ///< The second, paid claim of the day.
    FIELDS(days, normal_gain, charge_gain)
};

struct WelfareSignTierRow {
    int days = 0;  ///< Sign-ins this month that reach the tier.
    Gains total_gain;
    FIELDS(days, total_gain)
};

struct WelfareSigninTables {
    std::vector<WelfareSignDayRow> DATA1;   ///< The k-th sign-in of the month takes row k.
    std::vector<WelfareSignTierRow> DATA2;  ///< Tier n is row n, counting from 1.
    FIELDS(DATA1, DATA2)

    void checkReferences() const;
};

extern const WelfareSigninTables& WelfareSigninData;

}  // namespace config
