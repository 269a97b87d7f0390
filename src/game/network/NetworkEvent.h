// What the game-server connection announces.
#pragma once

#include "sys/Event.h"

namespace game::NetworkEvent {

/// The connection was lost, or an attempt to make it failed.
inline constexpr sys::Event<> RSP_CONNECT_LOST;
/// The session is over, lost or ended by the server, and the player is to be told why: the text's id. Closing what
/// tells it restarts the game.
inline constexpr sys::Event<int> SESSION_ENDED;

}  // namespace game::NetworkEvent
