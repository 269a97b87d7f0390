// What the forge tells of the rune inlays that it sends and of their replies; the rune window hears them.
#pragma once

#include "data/proto/proto_161.h"
#include "sys/Event.h"

namespace game::ForgeEvent {

/// A rune has been set into the piece at the reply's position.
inline constexpr sys::Event<proto::U16119> UPDATE_FUWEN_DATA;
/// An inlay request has gone out for the piece at that position, from whichever screen.
inline constexpr sys::Event<int> PUT_FUWEN_SENT;

}  // namespace game::ForgeEvent
