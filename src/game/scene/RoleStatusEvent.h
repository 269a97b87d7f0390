// What the player's own figure is doing.
#pragma once

#include "game/scene/SceneConst.h"
#include "sys/Event.h"

namespace game::RoleStatusEvent {

/// (the new state)
inline constexpr sys::Event<LtStateType> RoleStatusChange;
/// (whether automatic battle ran when the role died)
inline constexpr sys::Event<bool> RoleReborn;

}  // namespace game::RoleStatusEvent
