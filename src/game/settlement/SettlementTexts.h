// The texts of the result screens, by id.
#pragma once

namespace game::SettlementTexts {

/// (seconds) The close count of every result screen.
inline constexpr int kClosesIn = 1064;
inline constexpr int kLeaveDungeon = 1073;
inline constexpr int kConfirm = 1171;
inline constexpr int kQuizRight = 3521;
inline constexpr int kQuizWrong = 3522;
inline constexpr int kTowerTopReached = 1101;
inline constexpr int kLevelTooLowForNextFloor = 1082;

}  // namespace game::SettlementTexts
