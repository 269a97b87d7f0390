// What the rune screens hear of the forge.
#pragma once

#include "data/proto/proto_161.h"
#include "sys/Event.h"

namespace game::FuwenOverEvent {

/// A rune has been set into the piece at the reply's position.
inline constexpr sys::Event<proto::U16119> UPDATE_FUWEN_DATA;

}  // namespace game::FuwenOverEvent
