// The texts of the channel's kit and the purchases.
#pragma once

namespace game::SdkTexts {

inline constexpr int kLeaveGame = 9086;
inline constexpr int kUncreditedBalance = 9087;
inline constexpr int kBalanceUsed = 9088;
inline constexpr int kPurchaseTooSoon = 3156;
inline constexpr int kPayReportRefused = 3157;

}  // namespace game::SdkTexts
