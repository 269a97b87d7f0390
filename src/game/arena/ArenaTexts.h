// The arena's own texts.
#pragma once

namespace game::ArenaTexts {

inline constexpr int kRivalName = 1302;       ///< A rival's name.
inline constexpr int kChallengesLeft = 1303;  ///< Left, of the day's free challenges.
inline constexpr int kRivalRank = 1304;
inline constexpr int kWonRisen = 1305;    ///< Record: the other's name, the rank risen to.
inline constexpr int kLostFallen = 1306;  ///< Record: the other's name, the rank fallen to.
inline constexpr int kRefresh = 1308;     ///< The refresh button's title.
inline constexpr int kBuyPrice = 1312;    ///< The gold that one more challenge costs.
inline constexpr int kNoChallenges = 1313;
inline constexpr int kLost = 1314;
inline constexpr int kWonRank = 1315;  ///< The rank after a won fight.
inline constexpr int kRules = 1320;
inline constexpr int kWonKept = 1321;        ///< Record: the other's name.
inline constexpr int kLostDefending = 1322;  ///< Record: the other's name.
inline constexpr int kRewardClaimed = 1323;
inline constexpr int kNoGuild = 1326;
inline constexpr int kRewardOfRank = 1328;     ///< Followed by the rank that the reward pays for.
inline constexpr int kLostChallenging = 1329;  ///< Record: the other's name.

}  // namespace game::ArenaTexts
