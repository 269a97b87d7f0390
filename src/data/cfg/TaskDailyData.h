// The daily and guild rings: how many a day, what quick completion costs, and the extra reward by level.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct TaskRing {
    int type = 0;  ///< 3 the daily ring, 4 the guild ring.
    int max = 0;   ///< Rings a day.
    Losses loss;   ///< The first is the price of one ring's quick completion.
    FIELDS(type, max, loss)
};

struct TaskRingAward {
    int lev = 0;  ///< From this role level on, in the step encoding.
    std::string daily;
    std::string guild;
    Gains daily_ext;
    Gains guild_ext;
    FIELDS(lev, daily, guild, daily_ext, guild_ext)
};

struct TaskDailyTables {
    Rows<int, TaskRing> DATA2;
    std::vector<TaskRingAward> DATA3;  ///< In ascending `lev`.
    FIELDS(DATA2, DATA3)
};

extern const TaskDailyTables& TaskDailyData;

}  // namespace config
