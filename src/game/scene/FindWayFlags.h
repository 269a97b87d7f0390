// How the route finder searches, which the developers' panel may change.
#pragma once

#include "sys/RunValue.h"

namespace game {

struct FindWayFlags {
    int FindWayTool = 2;  ///< 1 searches the walk grid by A*, anything else by jump points.
    int FindWayMod = 4;   ///< A `FindWayMode`.
};

inline sys::RunValue<FindWayFlags> findWayFlags;

}  // namespace game
