// The advancement screen's control at which the tutorial points, by the code of the tutorial's tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

/// The automatic advance button of the line on screen.
inline constexpr GuideTarType AUTO_STEP_BTN{5};

}  // namespace game
