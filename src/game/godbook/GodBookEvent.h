// What happens to the god-books of the advancement lines.
#pragma once

#include "sys/Event.h"

namespace game::GodBookEvent {

/// The level report that follows the player's own raise has arrived.
inline constexpr sys::Event<> RES_LEV;

}  // namespace game::GodBookEvent
