// What the game-server connection announces.
#pragma once

#include "sys/Event.h"

namespace game::NetworkEvent {

/// The connection was lost, or an attempt to make it failed.
inline constexpr sys::Event<> RSP_CONNECT_LOST;

}  // namespace game::NetworkEvent
