// The tower of the player's own server, and the one across servers.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct TowerLayer {
    int cell = 0;
    Point way_finding_pos;  ///< Where automatic battle waits.
    FIELDS(cell, way_finding_pos)
};

struct TowerTables {
    std::vector<TowerLayer> layer_cfg;  ///< From the lowest layer up.
    FIELDS(layer_cfg)
};

extern const TowerTables& TowerData;
extern const TowerTables& CrossTowerData;

}  // namespace config
