// What the peach garden's screens listen for.
#pragma once

#include "sys/Event.h"

namespace game::PantaoEvent {

/// The barrage has been switched on or off.
inline constexpr sys::Event<> UPDATE_PINGBI_BTN;

}  // namespace game::PantaoEvent
