// What happens to the player's relations.
#pragma once

#include "sys/Event.h"

namespace game::FriendEvent {

/// (the number of applications that wait)
inline constexpr sys::Event<int> SHOW_FRIEND_APPLY_BTN;
/// A relation has been added or removed.
inline constexpr sys::Event<> ADD_RELATION_RETURN;
inline constexpr sys::Event<> REMOVE_RELATION_RETURN;

}  // namespace game::FriendEvent
