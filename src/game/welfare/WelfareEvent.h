// What the welfare controller announces.
#pragma once

#include "sys/Event.h"

namespace game::WelfareEvent {

/// The state of the seven-day rewards has arrived.
inline constexpr sys::Event<> SEVEN_DAY_BTN_SHOW;

}  // namespace game::WelfareEvent
