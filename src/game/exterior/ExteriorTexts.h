// The texts of the advancement lines.
#pragma once

namespace game::ExteriorTexts {

/// Above a feeding item's rows, the gain of each item: "每颗".
inline constexpr int kPerItem = 658;
/// The row of the step-attribute share that growth items add.
inline constexpr int kGrowthShare = 657;
/// The power label of an appearance piece's row.
inline constexpr int kPower = 659;

}  // namespace game::ExteriorTexts
