// What the VIP feature announces.
#pragma once

#include "sys/Event.h"

namespace game::VIPEvent {

/// The VIP information has arrived.
inline constexpr sys::Event<> VIP_UPDATE;
/// A level's gift has been claimed.
inline constexpr sys::Event<> GIFT_CLAIMED;
/// The VIP window's return button, which goes back to the game past the recharge screen too.
inline constexpr sys::Event<> LEFT_BY_RETURN;

}  // namespace game::VIPEvent
