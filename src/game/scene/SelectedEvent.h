// The player's choice of a target.
#pragma once

#include "engine/base/Object.h"
#include "sys/Event.h"

namespace game {
class LivethingObj;
}

namespace game::SelectedEvent {

inline constexpr sys::Event<engine::Handle<LivethingObj>> SELECT_TARGET;

}  // namespace game::SelectedEvent
