// What happens to the current map and to the route drawn on it.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "sys/Event.h"

namespace game::MapEvent {

/// A map is being loaded: it is current already, but `MapCtl::getInitMapCom` is still false. Carries its id.
inline constexpr sys::Event<int> MAP_CHANGE;
/// A walk has been planned. Each two pixel points are the start and the end of one leg.
inline constexpr sys::Event<std::vector<engine::Vec2>> MAP_FIND_WAY_PATH;
inline constexpr sys::Event<> MAP_CLEAN_WAY_PATH;
/// The player has entered (true) or left a safe area.
inline constexpr sys::Event<bool> SWITCH_SAFE_AREA;

}  // namespace game::MapEvent
