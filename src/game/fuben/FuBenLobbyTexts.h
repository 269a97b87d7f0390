// The texts that the dungeon lobbies share, and those of the experience, advancement, VIP and beauty-2 dungeons'
// lobbies and of the entry purchase, by id.
#pragma once

namespace game::FuBenLobbyTexts {

inline constexpr int kBuy = 230;
inline constexpr int kReset = 281;
inline constexpr int kPassRewards = 1062;
inline constexpr int kFloorTitle = 1075;  ///< (floor)
inline constexpr int kNoEntryLeft = 1066;
inline constexpr int kNoSweepReach = 1122;  ///< The sweep bar with nothing to sweep.
inline constexpr int kEntriesLeft = 1093;
inline constexpr int kFirstRewards = 1132;
inline constexpr int kExpRules = 1136;
inline constexpr int kBeautyRules = 3701;
inline constexpr int kBuyEntryPrice = 3704;     ///< (price)
inline constexpr int kPurchasesLeft = 3705;     ///< (left, allowed)
inline constexpr int kChallengeAgainIn = 3707;  ///< (time)
inline constexpr int kExpBonus = 3709;          ///< (per cent)
inline constexpr int kUse = 3710;
/// The dungeon bar's title in a beauty-2 dungeon.
inline constexpr int kBeauty2Title = 3113;

}  // namespace game::FuBenLobbyTexts
