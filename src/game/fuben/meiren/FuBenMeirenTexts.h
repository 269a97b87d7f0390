// The texts of the beauty tower's lobby and of its boss floors' rewards, by id.
#pragma once

namespace game::FuBenMeirenTexts {

inline constexpr int kFloor = 1075;          ///< (floor)
inline constexpr int kNoSweepReach = 1122;   ///< The sweep bar of a tower with no chapter climbed to its top.
inline constexpr int kProgress = 1138;       ///< Before the next floor to climb.
inline constexpr int kKillForReward = 1141;  ///< (floor)
inline constexpr int kBossRewards = 1142;
inline constexpr int kFloorRewards = 1143;  ///< (floor)

}  // namespace game::FuBenMeirenTexts
