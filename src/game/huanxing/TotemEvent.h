// What happens to the totems.
#pragma once

#include "sys/Event.h"

namespace game::TotemEvent {

/// (skin id, level, whether it is from the first list)
inline constexpr sys::Event<int, int, bool> TOTEM_ACHIEVEMENT;
/// A list of the lit totems has been received and stored.
inline constexpr sys::Event<> TOTEM_INFO;

}  // namespace game::TotemEvent
