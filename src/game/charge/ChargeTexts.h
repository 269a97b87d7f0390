// The texts of the recharge screen.
#pragma once

namespace game::ChargeTexts {

inline constexpr int kBalance = 9089;

}  // namespace game::ChargeTexts
