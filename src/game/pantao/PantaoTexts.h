// The peach garden's texts.
#pragma once

namespace game::PantaoTexts {

inline constexpr int kTurnCard = 2314;    ///< A holder's combat power.
inline constexpr int kStake = 2315;       ///< A stake button.
inline constexpr int kTurnToCome = 2317;  ///< A turn's numeral, and the time until it begins.
inline constexpr int kTurnOver = 2318;    ///< A finished turn's numeral.
inline constexpr int kTurnLeft = 2319;    ///< The current turn's numeral, and its time left.
inline constexpr int kRules = 2320;
inline constexpr int kStaked = 2321;
inline constexpr int kNoHolder = 2325;
inline constexpr int kNoPlatform = 2326;

}  // namespace game::PantaoTexts
