// What happens to the companions.
#pragma once

#include "sys/Event.h"

namespace game::MeiRenEvent {

/// (companion id)
inline constexpr sys::Event<int> ACTIVATE;
/// (companion id, step, whether it is from a whole list)
inline constexpr sys::Event<int, int, bool> ACHIEVEMENT;

}  // namespace game::MeiRenEvent
