// The texts of the find-treasure page, by id.
#pragma once

namespace game::FindTreasureTexts {

/// The heading over the draw history.
inline constexpr int kHistoryHeading = 3605;
/// The shop button's title.
inline constexpr int kShop = 3606;
/// The draw buttons' titles.
inline constexpr int kDrawOnce = 3607;
inline constexpr int kDrawTen = 3608;
/// The rules.
inline constexpr int kRules = 3810;
/// (time, name) The first line of a history row.
inline constexpr int kHistoryLine = 3811;

}  // namespace game::FindTreasureTexts
