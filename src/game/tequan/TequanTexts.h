// The texts of the privilege card's window.
#pragma once

namespace game::TequanTexts {

inline constexpr int kClaimed = 2803;
inline constexpr int kClaim = 2804;
inline constexpr int kActivated = 2807;
inline constexpr int kAskActivation = 2808;
inline constexpr int kNotActivated = 2810;
inline constexpr int kPriceLabel = 2806;

}  // namespace game::TequanTexts
