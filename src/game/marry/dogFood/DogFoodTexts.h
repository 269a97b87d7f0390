// The texts of the show-love packets, by id.
#pragma once

namespace game::DogFoodTexts {

inline constexpr int kNormal = 3426;  ///< The normal packet, and an ordinary share.
inline constexpr int kLuxury = 3427;  ///< The luxury packet, and the best share.
inline constexpr int kRules = 3436;
inline constexpr int kCost = 3437;       ///< "%s %s %s": the amount, the item's name, the packet's name.
inline constexpr int kSender = 3444;     ///< "%s": the sender's name.
inline constexpr int kLeftToday = 3446;  ///< "%s %s": packets left today, the daily most.

}  // namespace game::DogFoodTexts
