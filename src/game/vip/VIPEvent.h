// What the VIP feature announces.
#pragma once

#include "sys/Event.h"

namespace game::VIPEvent {

/// The VIP information has arrived.
inline constexpr sys::Event<> VIP_UPDATE;

}  // namespace game::VIPEvent
