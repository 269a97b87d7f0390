// Changes of what the player has chosen to hide. Each event of a kind carries whether that kind is now hidden.
#pragma once

#include "sys/Event.h"

namespace game {

enum class ConcealType;

namespace ConcealEvent {

inline constexpr sys::Event<bool> MONSTER;
inline constexpr sys::Event<bool> OTHER_ROLE;
inline constexpr sys::Event<bool> OTHER_ROLE_EFF;
inline constexpr sys::Event<bool> SCENE_EFF;
inline constexpr sys::Event<bool> WEATHER_EFF;
/// A window that covers the whole screen has opened (true) or closed, while there is a scene; the world has been
/// hidden or shown for it.
inline constexpr sys::Event<bool> FULL_VIEW;

/// (kind): hidden because the frame rate stays low, so that the menu of the choices shows it ticked and the player can
/// show it again.
inline constexpr sys::Event<ConcealType> CONCEALED_FOR_FRAME_RATE;

}  // namespace ConcealEvent
}  // namespace game
