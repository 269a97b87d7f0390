// The ladder's texts, of the lobby and of its windows.
#pragma once

namespace game::LadderTexts {

inline constexpr int kHpLine = 860;       ///< Followed by the value.
inline constexpr int kAttackLine = 861;   ///< Followed by the value.
inline constexpr int kDefenceLine = 862;  ///< Followed by the value.
inline constexpr int kZoneRankTitle = 5410;
inline constexpr int kLastSeasonTitle = 5411;
/// Year, month and day of the start, then of the end; the reward window's, which tells how the rewards come.
inline constexpr int kRewardSeasonDates = 5413;
inline constexpr int kSeasonDates = 5417;    ///< Year, month and day of the start, then of the end.
inline constexpr int kCountedFights = 5419;  ///< With the day's challenges that count.
inline constexpr int kTodayChallenges = 5420;
inline constexpr int kRules = 5421;
inline constexpr int kZoneLine = 5422;  ///< With the zone's number and its first and last rebirth steps.
inline constexpr int kZoneNumber = 5423;
inline constexpr int kZoneSteps = 5424;       ///< With the first and last rebirth steps.
inline constexpr int kBuffAttribute = 5425;   ///< With the attribute's name.
inline constexpr int kBuffArtefact = 5426;    ///< With the artefact's name and its step.
inline constexpr int kArtefactEffect = 5429;  ///< With the attribute's name.
inline constexpr int kNoOpponent = 5431;
inline constexpr int kTopGrade = 5432;

}  // namespace game::LadderTexts
