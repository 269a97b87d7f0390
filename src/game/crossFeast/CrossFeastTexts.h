/*
 * Numbers of the feast's texts in the language table, which the views format or show as notices.
 */
#pragma once

#include "data/cfg/TextRange.h"

namespace game::CrossFeastTexts {

inline constexpr int kHoldsLeft = 5262;
inline constexpr int kHoldCost = 5263;
inline constexpr int kTitle = 5259;
inline constexpr int kEatenFull = 5272;
// Both questions take the cost first, then the grade's name.
inline constexpr int kConfirmGold = 5273;
inline constexpr int kConfirmBoundGold = 5274;
inline constexpr int kNoHoldsLeft = 5275;
inline constexpr int kHeldTable = 5278;

}  // namespace game::CrossFeastTexts
