// What the player's own figure is doing.
#pragma once

#include "game/scene/SceneConst.h"
#include "sys/Event.h"

namespace game::RoleStatusEvent {

/// (the new state)
inline constexpr sys::Event<LtStateType> RoleStatusChange;
/// (whether automatic battle ran when the role died)
inline constexpr sys::Event<bool> RoleReborn;
/// The role's hit points have been set while it lies dead.
inline constexpr sys::Event<> RoleDead;
/// The player asked for what riding two on one mount forbids; the rider is asked whether to get off.
inline constexpr sys::Event<> DoubleSteedBlocks;
/// The player asked to sit down, or to stand up from sitting.
inline constexpr sys::Event<> SitAsked;
/// The player's figure has sat down with its partner.
inline constexpr sys::Event<> UPDATE_IS_DOUBLE_STATE;

}  // namespace game::RoleStatusEvent
