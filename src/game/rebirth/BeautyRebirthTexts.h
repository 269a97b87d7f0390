// The texts of the beauty rebirth tab.
#pragma once

namespace game::BeautyRebirthTexts {

/// After a milestone's points.
inline constexpr int kPointsUnit = 2755;
/// The upgrade button's title below the top of a step, and at its top.
inline constexpr int kUpgrade = 3218;
inline constexpr int kStepUp = 3225;

}  // namespace game::BeautyRebirthTexts
