// The board game's texts.
#pragma once

namespace game::MonopolyTexts {

inline constexpr int kReset = 1601;
inline constexpr int kRules = 1606;
inline constexpr int kRewardLine = 1613;  ///< Takes the quality's colour, the item's name and the count.
inline constexpr int kMonsterSlain = 1614;
inline constexpr int kNoDice = 1618;

}  // namespace game::MonopolyTexts
