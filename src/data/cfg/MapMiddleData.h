// The effects that drift between each map's backdrop and its ground.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct MiddleObject {
    int id = 0;
    int eid = 0;  ///< The effect.
    int x = 0;
    int y = 0;
    int far = 0;    ///< In thousandths: 0 moves with the ground, 1000 stays at the screen's centre.
    int scale = 0;  ///< Percent.
    FIELDS(id, eid, x, y, far, scale)
};

struct MapMiddleTables {
    Rows<int, std::vector<MiddleObject>> objs;  ///< By map id.
    FIELDS(objs)
};

extern const MapMiddleTables& MapMiddleData;

}  // namespace config
