// The texts of the result screens, by id.
#pragma once

namespace game::SettlementTexts {

inline constexpr int kWon = 1167;
inline constexpr int kLost = 1168;
inline constexpr int kExpGained = 1169;
inline constexpr int kLeavesIn = 1174;

}  // namespace game::SettlementTexts
