// What the world map's pieces tell each other.
#pragma once

#include "sys/Event.h"

namespace game::WorldMapEvent {

/// The controller's target has changed, or the route has been cleaned.
inline constexpr sys::Event<> CHANGE_TARGET;

}  // namespace game::WorldMapEvent
