// The texts of the first-charge windows and the daily specials, by id; the flash sale shares the shop's.
#pragma once

namespace game::OpeningChargeTexts {

inline constexpr int kDailyTimeLeft = 1802;  ///< (clock) The daily first charge's time left.
inline constexpr int kStillToCharge = 3007;  ///< (yuan) What a tier still needs.
inline constexpr int kClaimFree = 3012;

}  // namespace game::OpeningChargeTexts
