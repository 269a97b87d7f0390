// What the buff controller announces.
#pragma once

#include "data/fields/Int64.h"
#include "sys/Event.h"

namespace game::BuffEvent {

// (the owner's id)
inline constexpr sys::Event<Int64> ADD_BUFF;
inline constexpr sys::Event<Int64> UPDATE_BUFF;
inline constexpr sys::Event<Int64> REMOVE_BUFF;
/// The player's list has been loaded anew.
inline constexpr sys::Event<> UPDATE_LIST;

}  // namespace game::BuffEvent
