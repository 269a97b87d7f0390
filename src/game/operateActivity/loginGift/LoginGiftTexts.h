// The texts of the login gift page, by id.
#pragma once

namespace game::LoginGiftTexts {

/// (amount) What the recharge reward asks.
inline constexpr int kChargeNeeded = 3614;
/// The recharge reward's button while the amount has not been recharged: it leads to the recharge screen.
inline constexpr int kGoRecharge = 3615;

}  // namespace game::LoginGiftTexts
