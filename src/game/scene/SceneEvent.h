// What the scene announces.
#pragma once

#include "sys/Event.h"

namespace game::SceneEvent {

/// (previous map id, next map id): the next scene has begun to load. The previous id is 0 the first time.
inline constexpr sys::Event<int, int> CHANGE_SCENE;
/// (whether it is the first time since the login): the role has landed, after loading or after a flight.
inline constexpr sys::Event<bool> ENTER_SCENE;
/// The scene is being left, and its layers are emptied next: whatever hangs on them goes now, at once.
inline constexpr sys::Event<> LEAVE_SCENE;
/// (whether it runs now): automatic battle has started or ended.
inline constexpr sys::Event<bool> HANG_CHANGE;

}  // namespace game::SceneEvent
