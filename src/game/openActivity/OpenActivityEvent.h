// What happens to the activities of a server's first days.
#pragma once

#include "sys/Event.h"

namespace game::OpenActivityEvent {

/// (activity id): the server has added it during play.
inline constexpr sys::Event<int> NEW_ADD_ACTIVITY;

}  // namespace game::OpenActivityEvent
