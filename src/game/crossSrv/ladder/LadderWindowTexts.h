// The texts of the ladder's artefact, buff, rank and reward windows.
#pragma once

namespace game::LadderWindowTexts {
inline constexpr int kHpLine = 860;       ///< Followed by the value.
inline constexpr int kAttackLine = 861;   ///< Followed by the value.
inline constexpr int kDefenceLine = 862;  ///< Followed by the value.
inline constexpr int kZoneRankTitle = 5410;
inline constexpr int kLastSeasonTitle = 5411;
inline constexpr int kSeasonDates = 5413;     ///< Year, month and day of the start, then of the end.
inline constexpr int kBuffAttribute = 5425;   ///< With the attribute's name.
inline constexpr int kBuffArtefact = 5426;    ///< With the artefact's name and its step.
inline constexpr int kArtefactEffect = 5429;  ///< With the attribute's name.
}  // namespace game::LadderWindowTexts
