// Changes of what the player has chosen to hide. Each event carries whether its kind is now hidden.
#pragma once

#include "sys/Event.h"

namespace game::ConcealEvent {

inline constexpr sys::Event<bool> MONSTER;
inline constexpr sys::Event<bool> OTHER_ROLE;
inline constexpr sys::Event<bool> OTHER_ROLE_EFF;
inline constexpr sys::Event<bool> SCENE_EFF;
inline constexpr sys::Event<bool> WEATHER_EFF;

}  // namespace game::ConcealEvent
