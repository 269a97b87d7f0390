// The texts of the advancement lines.
#pragma once

namespace game::ExteriorTexts {

/// The success popup's countdown: "%s秒后自动关闭".
inline constexpr int kClosesIn = 651;
/// The blessing's expiry line with the time left, and the line while no expiry runs or once it has passed.
inline constexpr int kBlessingExpiresIn = 652;
inline constexpr int kBlessingLasts = 654;
/// After a temporary attribute's increase.
inline constexpr int kTemporary = 653;
/// The automatic-advance button's titles while it runs and while it does not.
inline constexpr int kStopAdvance = 655;
inline constexpr int kAutoAdvance = 656;
/// Above a feeding item's rows, the gain of each item: "每颗".
inline constexpr int kPerItem = 658;
/// The row of the step-attribute share that growth items add.
inline constexpr int kGrowthShare = 657;
/// The power label of an appearance piece's row.
inline constexpr int kPower = 659;
/// Rises over the bar after an attempt: the blessing gained.
inline constexpr int kBlessingGained = 679;
/// A disabled feeding button's notice, with the first step that allows the feeding.
inline constexpr int kQualificationLocked = 680;
inline constexpr int kGrowthLocked = 681;
/// The exit warning's countdown, with the time left.
inline constexpr int kExitCountdown = 696;
/// The cost line when the bag covers one advance and when it does not: name, held, needed.
inline constexpr int kCostCovered = 3204;
inline constexpr int kCostShort = 3205;

}  // namespace game::ExteriorTexts
