// What happens in a dungeon.
#pragma once

#include "engine/base/Geometry.h"
#include "sys/Event.h"

namespace game::FBEvent {

/// (map pixel): the server has named the place at which to wait for monsters.
inline constexpr sys::Event<engine::Vec2> FB_HANGPOS_UPDATE;
/// (whether the main screen offers the experience potions)
inline constexpr sys::Event<bool> FB_SHOW_EXP_BTN;
/// (dungeon id): the bar of the dungeon that the role has entered has opened.
inline constexpr sys::Event<int> FB_ENTER;

}  // namespace game::FBEvent
