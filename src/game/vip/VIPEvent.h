// What the VIP feature announces.
#pragma once

#include "sys/Event.h"

namespace game::VIPEvent {

/// The VIP information has arrived.
inline constexpr sys::Event<> VIP_UPDATE;
/// A level's gift has been claimed.
inline constexpr sys::Event<> GIFT_CLAIMED;

}  // namespace game::VIPEvent
