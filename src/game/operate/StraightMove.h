// One straight stretch of a walk, in map pixels.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "util/AnimDir.h"

namespace game {

struct StraightMove {
    engine::Vec2 targetPos;
    std::optional<util::AnimDir> dir;       ///< Without one, the figure faces along the way.
    bool autoStop = true;                   ///< Stands on arrival. Else the walk keeps showing, for the next stretch.
    bool sendFlag = false;                  ///< Tells the server of the target before setting off...
    std::optional<engine::Vec2> nextPoint;  ///< ...and of the point after it.
};

}  // namespace game
