// The texts of the result screens, by id.
#pragma once

namespace game::SettlementTexts {

inline constexpr int kWon = 4001;
inline constexpr int kLost = 4002;
inline constexpr int kExpGained = 4003;
inline constexpr int kLeavesIn = 4004;

}  // namespace game::SettlementTexts
