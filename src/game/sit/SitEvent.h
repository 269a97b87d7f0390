// What happens in meditation and double cultivation.
#pragma once

#include "sys/Event.h"

namespace game::SitEvent {

/// The player's figure has sat down with its partner.
inline constexpr sys::Event<> UPDATE_IS_DOUBLE_STATE;

}  // namespace game::SitEvent
