// The texts of item tips, by id.
#pragma once

namespace game::TipsTexts {

inline constexpr int kNoTier = 119;
inline constexpr int kStepSuffix = 136;
inline constexpr int kRebirthSuffix = 137;
inline constexpr int kStrengthLevel = 298;

}  // namespace game::TipsTexts
