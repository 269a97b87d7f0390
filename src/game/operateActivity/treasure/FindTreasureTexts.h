// The texts of the find-treasure page, by id.
#pragma once

namespace game::FindTreasureTexts {

/// The shop button's title.
inline constexpr int kShop = 3606;
/// The rules.
inline constexpr int kRules = 3810;
/// (time, name) The first line of a history row.
inline constexpr int kHistoryLine = 3811;

}  // namespace game::FindTreasureTexts
