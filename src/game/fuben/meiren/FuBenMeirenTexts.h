// The texts of the beauty tower's lobby, by id; the floor and the empty sweep are the lobbies' own
// (FuBenLobbyTexts.h), and the boss floor's line is its side panel's (FuBenInfoTexts.h).
#pragma once

namespace game::FuBenMeirenTexts {

inline constexpr int kFloorRewards = 1143;  ///< (floor)

}  // namespace game::FuBenMeirenTexts
