// What the action queue tells the features that own the role's states, as it does the player's errands.
#pragma once

#include "data/fields/Int64.h"
#include "sys/Event.h"

namespace game::OperateEvent {

/// (the other player): the walk to cultivate together has arrived, and that player is still there.
inline constexpr sys::Event<Int64> REACHED_DOUBLE_PARTNER;
/// (the rider who invited): the walk to the mount that seats two has arrived, and the rider is still there.
inline constexpr sys::Event<Int64> REACHED_DOUBLE_STEED;

}  // namespace game::OperateEvent
