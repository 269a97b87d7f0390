// The texts of the rebirth.
#pragma once

namespace game::RebirthTexts {

inline constexpr int kFindPrice = 2751;  ///< (gold, points)
inline constexpr int kNothingToFind = 2753;
inline constexpr int kOffer = 2754;
/// The dungeon bar's title in a rebirth dungeon.
inline constexpr int kDungeonTitle = 1124;

}  // namespace game::RebirthTexts
