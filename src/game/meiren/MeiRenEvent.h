// What happens to the companions.
#pragma once

#include "sys/Event.h"

namespace game::MeiRenEvent {

/// (companion id)
inline constexpr sys::Event<int> ACTIVATE;

}  // namespace game::MeiRenEvent
