// What happens around the tower.
#pragma once

#include "sys/Event.h"

namespace game::FBEvent {

/// The tower's floors have come.
inline constexpr sys::Event<> FB_TOWER_DATA_UPDATE;
/// The role is entering a tower floor: the open side panel forgets the last floor's information.
inline constexpr sys::Event<> FB_TOWER_FLOOR_NEXT;

}  // namespace game::FBEvent
