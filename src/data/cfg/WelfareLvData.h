// The welfare hall's level rewards: one row a level to reach, claimed once each.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// A reward for reaching a level (the level rewards) or a number of minutes online today (the online rewards).
struct WelfareRewardRow {
    int condi = 0;
    Gains gain;  ///< At most five.
    FIELDS(condi, gain)
};

struct WelfareLvTables {
    std::vector<WelfareRewardRow> DATA1;  ///< Row n is claimed as n, counting from 1.
    FIELDS(DATA1)
};

extern const WelfareLvTables& WelfareLvData;

}  // namespace config
