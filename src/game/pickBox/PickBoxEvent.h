// What the box-gathering event's open panel redraws on; it reads the controller's record.
#pragma once

#include "sys/Event.h"

namespace game::PickBoxEvent {

/// The gathering's progress has been taken, short of the end.
inline constexpr sys::Event<> PROGRESS;
/// The time left has been taken.
inline constexpr sys::Event<> TIME;

}  // namespace game::PickBoxEvent
