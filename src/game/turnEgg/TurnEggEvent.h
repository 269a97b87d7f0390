// What the egg event's open window redraws on.
#pragma once

#include "sys/Event.h"

namespace game::TurnEggEvent {

/// The event's record (the twists made and the milestones claimed) has been replaced.
inline constexpr sys::Event<> DATA_CHANGED;

}  // namespace game::TurnEggEvent
