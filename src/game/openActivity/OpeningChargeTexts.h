// The texts of the first-charge windows, the daily specials and the flash sale, by id.
#pragma once

namespace game::OpeningChargeTexts {

inline constexpr int kDailyTimeLeft = 1802;    ///< (clock) The daily first charge's time left.
inline constexpr int kStillToCharge = 3007;    ///< (yuan) What a tier still needs.
inline constexpr int kConfirmFlashBuy = 3003;  ///< (price)
inline constexpr int kFlashBought = 3004;
inline constexpr int kPackContents = 3010;
inline constexpr int kClaimFree = 3012;
inline constexpr int kBuy = 1135;

}  // namespace game::OpeningChargeTexts
