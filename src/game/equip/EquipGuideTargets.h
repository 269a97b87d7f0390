// The forge's controls at which the tutorial points, by the codes of the tutorial's tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

inline constexpr GuideTarType EQUIP_STRENGTH_BTN{2};

}  // namespace game
