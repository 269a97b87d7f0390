// The texts of the resource find-back, by id.
#pragma once

namespace game::ResourceFindTexts {

inline constexpr int kRule = 2857;
/// (cost) The price of a gold find-back, within the bound gold.
inline constexpr int kCostInBoundGold = 2861;
/// (cost) The same beyond the bound gold.
inline constexpr int kCostInGold = 2856;

}  // namespace game::ResourceFindTexts
