// What the rebirth tells other features.
#pragma once

#include "sys/Event.h"

namespace game::ReincarnationEvent {

/// (whether it can be collected): the rebirth experience has become collectable, or no longer is.
inline constexpr sys::Event<bool> RECEIVE_STATE;

}  // namespace game::ReincarnationEvent
