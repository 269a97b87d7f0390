// The rebirth's control at which the tips point, by the code of the tutorial's tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

inline constexpr GuideTarType REBIRTH_MAIN_BTN{301};

}  // namespace game
