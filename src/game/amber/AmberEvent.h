// What happens to amber.
#pragma once

#include "sys/Event.h"

namespace game::AmberEvent {

/// A line's level was reported.
inline constexpr sys::Event<> UPDATE_INFO;

}  // namespace game::AmberEvent
