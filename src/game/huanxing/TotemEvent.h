// What happens to the totems.
#pragma once

#include "data/proto/proto_202.h"
#include "sys/Event.h"

namespace game::TotemEvent {

/// (skin id, level, whether it is from the first list): a totem as the first list has it, or one that a later list
/// adds or raises.
inline constexpr sys::Event<int, int, bool> TOTEM_ACHIEVEMENT;
/// A list of the lit totems has been received and stored.
inline constexpr sys::Event<proto::U20201> TOTEM_INFO;
/// (place in the totem table's display list, whether it can be raised): each check clears every place first.
inline constexpr sys::Event<int, bool> TOTEM_REDPOINT;

}  // namespace game::TotemEvent
