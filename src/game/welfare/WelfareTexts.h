// The texts of the welfare hall, by id.
#pragma once

namespace game::WelfareTexts {

inline constexpr int kRedeemed = 2401;    ///< A gift code redeemed.
inline constexpr int kMinutes = 2403;     ///< After the minutes of an online reward.
inline constexpr int kFanKuiHint = 2418;  ///< The feedback field's placeholder.
inline constexpr int kResourceFindTab = 2860;

}  // namespace game::WelfareTexts
