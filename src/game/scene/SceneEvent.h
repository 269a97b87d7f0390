// What the scene announces.
#pragma once

#include "sys/Event.h"

namespace game {
struct ObjVo;
}

namespace game::SceneEvent {

/// (previous map id, next map id): the next scene has begun to load. The previous id is 0 the first time.
inline constexpr sys::Event<int, int> CHANGE_SCENE;
/// (next map id): the server moves the role to another map; what plays over the old one stops before it loads.
inline constexpr sys::Event<int> CHANGE_SCENE_ORDERED;
/// (its record): a monster has come into the scene.
inline constexpr sys::Event<ObjVo> MONSTER_ADDED;
/// (whether it is the first time since the login): the role has landed, after loading or after a flight.
inline constexpr sys::Event<bool> ENTER_SCENE;
/// The scene is being left, and its layers are emptied next: whatever hangs on them goes now, at once.
inline constexpr sys::Event<> LEAVE_SCENE;
/// The store's reviewers play without a server that counts their steps: a monster of the field has died, or a gather
/// has ended, and the main task counts one step on.
inline constexpr sys::Event<> EXAMINE_TASK_STEP;
/// The role sets off through a door or by the fly shoes, and the world map makes way.
inline constexpr sys::Event<> TRAVEL_BEGUN;
/// (whether it runs now): automatic battle has started or ended.
inline constexpr sys::Event<bool> HANG_CHANGE;

}  // namespace game::SceneEvent
