// The world bosses.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct WorldBossRow {
    std::string boss_name;
    Point pos;  ///< Where automatic battle waits for it.
    FIELDS(boss_name, pos)
};

struct WorldBossTables {
    Rows<int, WorldBossRow> DATA1;  ///< By boss id.
    FIELDS(DATA1)
};

extern const WorldBossTables& WorldBossData;

}  // namespace config
