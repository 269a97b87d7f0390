// The container's control at which the tutorial points, by the code of the tutorial's tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

inline constexpr GuideTarType INTERFACE_CLOSE{1};

}  // namespace game
