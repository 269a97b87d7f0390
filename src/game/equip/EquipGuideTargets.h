// The forge's controls at which the tutorial points, by the codes of the tutorial's tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

inline constexpr GuideTarType EQUIP_STRENGTH_BTN{2};
/// The tier page's raise button.
inline constexpr GuideTarType EQUIP_QUALITY_BTN{3};
/// The colour page's raise button.
inline constexpr GuideTarType EQUIP_UPGRADE_BTN{4};

}  // namespace game
