// The texts of the dungeon bar's side panels, by id.
#pragma once

namespace game::FuBenInfoTexts {

inline constexpr int kDefeat = 1054;       ///< (the target monster's name)
inline constexpr int kKillGoal = 1102;     ///< (the kills to make)
inline constexpr int kMilestone = 1108;    ///< (the milestone floor)
inline constexpr int kNothingYet = 1126;   ///< The panel has had no fight information yet.
inline constexpr int kBossFloor = 1141;    ///< (the next boss floor)
inline constexpr int kBeautyFloor = 1144;  ///< (the floor)

}  // namespace game::FuBenInfoTexts
