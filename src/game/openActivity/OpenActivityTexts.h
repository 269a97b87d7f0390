// The texts of the opening events, by id.
#pragma once

namespace game::OpenActivityTexts {

inline constexpr int kBuy = 1135;             ///< The buy button of a daily special.
inline constexpr int kNotOpen = 290;          ///< A window of an event that does not run.
inline constexpr int kHundredIsBought = 728;  ///< The hundred-fold return, once bought.
inline constexpr int kPageTimeLeft = 3001;    ///< A hall page's time line, with the time left.
inline constexpr int kPlayersTab = 3002;      ///< A group first-charge tier, by the players it asks for.
inline constexpr int kEquipTierTab = 3008;
inline constexpr int kEquipQualityTab = 3009;

}  // namespace game::OpenActivityTexts
