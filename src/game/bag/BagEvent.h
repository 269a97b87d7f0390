// What the bag announces.
#pragma once

#include "sys/Event.h"

namespace game::BagEvent {

inline constexpr sys::Event<> CLICK_SORT_BTN;

}  // namespace game::BagEvent
