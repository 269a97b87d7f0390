// What happens to the escort.
#pragma once

#include "sys/Event.h"

namespace game::ConvoyEvent {

/// The server has reported the escort's state.
inline constexpr sys::Event<> SYNC_CONCOY_INFO;

}  // namespace game::ConvoyEvent
