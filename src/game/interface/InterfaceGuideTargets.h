// The character window's control at which the tutorial points, by the code of the tutorial's tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

/// The return button of the character window's title bar.
inline constexpr GuideTarType STEP_CLOSE_BTN{11};

}  // namespace game
