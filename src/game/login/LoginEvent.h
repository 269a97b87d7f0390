// What the login announces.
#pragma once

#include "sys/Event.h"

namespace game::LoginEvent {

/// The account screen or the channel kit has signed an account in and filled `accountInfo`.
inline constexpr sys::Event<> ACCOUNT_LOGIN_STATUS;
/// The model's last server has been set.
inline constexpr sys::Event<> LOGIN_SERVER_CHANGE;
/// The role is in: features send their opening requests now.
inline constexpr sys::Event<> LoginSuccess;

}  // namespace game::LoginEvent
