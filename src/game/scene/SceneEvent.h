// What the scene announces.
#pragma once

#include "sys/Event.h"

namespace game::SceneEvent {

/// (previous map id, next map id): the next scene has begun to load. The previous id is 0 the first time.
inline constexpr sys::Event<int, int> CHANGE_SCENE;

}  // namespace game::SceneEvent
