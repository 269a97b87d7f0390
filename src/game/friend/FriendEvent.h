// What happens to the player's relations.
#pragma once

#include "sys/Event.h"

namespace game::FriendEvent {

/// (the number of applications that wait)
inline constexpr sys::Event<int> SHOW_FRIEND_APPLY_BTN;

}  // namespace game::FriendEvent
