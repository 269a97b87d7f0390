// The god of wealth's texts.
#pragma once

namespace game::MammonTexts {

inline constexpr int kStillSearching = 2651;  ///< A boy's place asked for again within the rest.
inline constexpr int kHurtButton = 2654;
inline constexpr int kBossReturns = 2656;
inline constexpr int kBoysTitle = 2657;
inline constexpr int kBoysLeft = 2658;  ///< Takes the boy's name.
inline constexpr int kBoysGo = 2659;
inline constexpr int kNoValueYet = 2660;
inline constexpr int kTaskDone = 2661;
inline constexpr int kRules = 2662;
inline constexpr int kBoysComeIn = 2663;  ///< Takes the seconds.
inline constexpr int kNoTopGainer = 2664;
inline constexpr int kShare = 2666;  ///< Takes the share, as "12.34%".
inline constexpr int kEventName = 2667;
inline constexpr int kBossGone = 2668;
inline constexpr int kGoToBoss = 2672;  ///< Markup with the link.

}  // namespace game::MammonTexts
