// The rank bosses.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct LevBossRow {
    std::string boss_name;
    int mon_id = 0;
    int step = 0;
    Point pos;  ///< Where automatic battle waits for it.
    FIELDS(boss_name, mon_id, step, pos)
};

struct LevBossTables {
    Rows<int, LevBossRow> DATA1;  ///< By boss id.
    FIELDS(DATA1)
};

extern const LevBossTables& LevBossData;

}  // namespace config
