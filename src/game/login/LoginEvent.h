// What the login announces.
#pragma once

#include <string>

#include "sys/Event.h"

namespace game::LoginEvent {

/// The account screen or the channel kit has signed an account in and filled `accountInfo`.
inline constexpr sys::Event<> ACCOUNT_LOGIN_STATUS;
/// The model's last server has been set.
inline constexpr sys::Event<> LOGIN_SERVER_CHANGE;
/// The role is in: features send their opening requests now.
inline constexpr sys::Event<> LoginSuccess;

// What the login's screens show.

/// (account): a saved account has been picked from the list; the account screen fills it in.
inline constexpr sys::Event<std::string> ACCOUNT_PICKED;
/// (account): a saved account has been deleted; the account screen redraws its list.
inline constexpr sys::Event<std::string> ACCOUNT_DELETED;
/// (name): the server has proposed a role name; the role creation screen types it in.
inline constexpr sys::Event<std::string> RANDOM_NAME;
/// The login notices have arrived in the model; the open notice board redraws.
inline constexpr sys::Event<> LOGIN_NOTICES_ARRIVED;

}  // namespace game::LoginEvent
