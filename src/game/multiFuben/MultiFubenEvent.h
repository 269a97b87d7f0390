// What happens in the team dungeon.
#pragma once

#include "sys/Event.h"

namespace game::MultiFubenEvent {

/// The team dungeon's grade now has come; the dungeon controller holds it.
inline constexpr sys::Event<> SYNC_GRADE_INFO;

}  // namespace game::MultiFubenEvent
