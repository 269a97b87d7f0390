// The texts of the show-love packets, by id.
#pragma once

namespace game::DogFoodTexts {

inline constexpr int kNormal = 3426;  ///< The normal packet, and an ordinary share.
inline constexpr int kLuxury = 3427;  ///< The luxury packet, and the best share.
inline constexpr int kPreviewTitle = 3428;
inline constexpr int kNormalGains = 3429;
inline constexpr int kLuxuryGains = 3430;
inline constexpr int kNoticeLabel = 3431;
inline constexpr int kSendNormal = 3432;
inline constexpr int kGainsLabel = 3433;
inline constexpr int kSend = 3435;
inline constexpr int kRules = 3436;
inline constexpr int kCost = 3437;    ///< "%s %s %s": the amount, the item's name, the packet's name.
inline constexpr int kSender = 3444;  ///< "%s": the sender's name.
inline constexpr int kSendLuxury = 3445;
inline constexpr int kLeftToday = 3446;  ///< "%s %s": packets left today, the daily most.

}  // namespace game::DogFoodTexts
