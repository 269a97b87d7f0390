// The ladder's texts.
#pragma once

namespace game::LadderTexts {

inline constexpr int kSeasonDates = 5417;    ///< Year, month and day of the start, then of the end.
inline constexpr int kCountedFights = 5419;  ///< With the day's challenges that count.
inline constexpr int kTodayChallenges = 5420;
inline constexpr int kRules = 5421;
inline constexpr int kZoneLine = 5422;  ///< With the zone's number and its first and last rebirth steps.
inline constexpr int kZoneNumber = 5423;
inline constexpr int kZoneSteps = 5424;  ///< With the first and last rebirth steps.
inline constexpr int kNoOpponent = 5431;
inline constexpr int kTopGrade = 5432;

}  // namespace game::LadderTexts
