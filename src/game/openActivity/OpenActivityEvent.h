// What happens to the activities of a server's first days.
#pragma once

#include <vector>

#include "game/activity/EventTerm.h"
#include "sys/Event.h"

namespace game::OpenActivityEvent {

/// (activity id): the server has added it during play.
inline constexpr sys::Event<int> NEW_ADD_ACTIVITY;
/// (events, whether they were added during play): an event of a hall comes under the hall's key.
inline constexpr sys::Event<std::vector<EventTerm>, bool> OPEN_CLOSE_EVENT;
/// The opening first charge may have ended.
inline constexpr sys::Event<> UPDATE_OPEN_FIRST_CHARGE_CLOSE;
/// The rows of a flash sale have changed.
inline constexpr sys::Event<> UPDATE_FLASH_SCALE;

}  // namespace game::OpenActivityEvent
