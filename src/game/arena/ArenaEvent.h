// What the arena's open screens redraw on.
#pragma once

#include "sys/Event.h"

namespace game::AreanEvent {

/// The player's arena state has been taken.
inline constexpr sys::Event<> UPDATE_INFO;

}  // namespace game::AreanEvent
