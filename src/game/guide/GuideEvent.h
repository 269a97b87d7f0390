// What happens in the tutorial.
#pragma once

#include "sys/Event.h"

namespace game::GuideEvent {

/// The scripted fight has ended.
inline constexpr sys::Event<> KILL_SP_MON_COM;

}  // namespace game::GuideEvent
