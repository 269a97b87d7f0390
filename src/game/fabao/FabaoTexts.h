// The texts of the artefact screen and its claim popup.
#pragma once

namespace game::FabaoTexts {
inline constexpr int kStepBonus = 5501;  ///< With the step in Chinese numerals.
inline constexpr int kFeed = 5502;
inline constexpr int kAutoFeed = 5503;
inline constexpr int kStopFeed = 5504;
inline constexpr int kGainedExp = 5505;  ///< With the experience gained.
}  // namespace game::FabaoTexts
