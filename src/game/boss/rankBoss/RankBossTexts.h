// The texts of the rank-boss lobby.
#pragma once

namespace game::RankBossTexts {

inline constexpr int kTokenLine = 259;      ///< The token's item name
inline constexpr int kTooFewTokens = 1148;  ///< Offers the quick purchase
inline constexpr int kRespawnEvery = 1461;  ///< The row's respawn interval
inline constexpr int kPlayersInScene = 1471;
inline constexpr int kRule = 1489;

}  // namespace game::RankBossTexts
