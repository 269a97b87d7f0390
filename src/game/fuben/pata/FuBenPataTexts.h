// The texts of the tower's lobby, bar and result screen, by id; the reward captions and the sweep's title are the
// lobbies' own (FuBenLobbyTexts.h).
#pragma once

namespace game::FuBenPataTexts {

inline constexpr int kBestAndMilestone = 1055;  ///< (best floor, milestone floor)
inline constexpr int kNothingToSweep = 1085;
/// The dungeon bar's title.
inline constexpr int kTitle = 1078;
/// The next floor from the result screen: there is none, or the role is not up to it.
inline constexpr int kTopReached = 1101;
inline constexpr int kLevelTooLowForNextFloor = 1082;

}  // namespace game::FuBenPataTexts
