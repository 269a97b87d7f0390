// What the privilege card announces.
#pragma once

#include "sys/Event.h"

namespace game::TequanEvent {

/// The card's state has arrived.
inline constexpr sys::Event<> UPDATE_INFO;

}  // namespace game::TequanEvent
