// The texts of the tower's lobby, by id; the reward captions and the sweep's title are the lobbies' own
// (FuBenLobbyTexts.h).
#pragma once

namespace game::FuBenPataTexts {

inline constexpr int kBestAndMilestone = 1055;  ///< (best floor, milestone floor)
inline constexpr int kNothingToSweep = 1085;

}  // namespace game::FuBenPataTexts
