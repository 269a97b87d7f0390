// What the recharge window redraws on.
#pragma once

#include "sys/Event.h"

namespace game::ChargeEvent {

/// The list of the tiers bought before has been taken.
inline constexpr sys::Event<> BOUGHT_LIST;

}  // namespace game::ChargeEvent
