// The rebirth's controls at which the tutorial points, by the codes of its tables.
#pragma once

#include "game/guide/GuideConst.h"

namespace game {

inline constexpr GuideTarType REBIRTH_BTN{6};         ///< The role's rebirth button.
inline constexpr GuideTarType REBIRTH_GET_BTN{7};     ///< The furnace's collect button.
inline constexpr GuideTarType REINCARNATION_BTN{12};  ///< The beauty line's step-up button.
inline constexpr GuideTarType REBIRTH_GET_BTN2{18};   ///< The double collection, which no page has.
inline constexpr GuideTarType REBIRTH_MAIN_BTN{301};

}  // namespace game
