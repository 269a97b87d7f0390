// The welfare hall's online rewards: one row a number of minutes online today, claimed once a day each.
#pragma once

#include "data/cfg/WelfareLvData.h"

namespace config {

struct WelfareOnlineTables {
    std::vector<WelfareRewardRow> DATA1;  ///< Row n is claimed as n, counting from 1.
    FIELDS(DATA1)
};

extern const WelfareOnlineTables& WelfareOnlineData;

}  // namespace config
