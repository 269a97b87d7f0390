// The texts of the shop and of its quick purchase.
#pragma once

namespace game::ShopTexts {

inline constexpr int kBoundGoldShort = 225;
inline constexpr int kOfferEnds = 353;  ///< Month, day, hour and minute.
inline constexpr int kLeft = 356;
inline constexpr int kLeftOnce = 361;
inline constexpr int kOfferOver = 362;
inline constexpr int kSoldOut = 363;
inline constexpr int kNoDesc = 365;
inline constexpr int kFlashConfirm = 3003;  ///< The sale price.
inline constexpr int kFlashBought = 3004;

}  // namespace game::ShopTexts
