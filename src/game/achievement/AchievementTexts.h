// The texts of achievements, by id.
#pragma once

namespace game::AchievementTexts {

inline constexpr int kDesc = 2051;
inline constexpr int kPoint = 2053;
inline constexpr int kClaim = 2054;
inline constexpr int kLevel = 2056;
inline constexpr int kFullLevel = 2059;
inline constexpr int kClaimSucceeded = 2065;
inline constexpr int kLevelChanged = 3851;
inline constexpr int kWindowCountdown = 3852;

}  // namespace game::AchievementTexts
