// What the rank model tells its listeners. Neither carries a payload: listeners read the model.
#pragma once

#include "sys/Event.h"

namespace game::RankEvent {

/// A page of some board has been merged.
inline constexpr sys::Event<> UPDATE_INFO;
/// The player's own place has been stored.
inline constexpr sys::Event<> SYNC_SELF_DATA;

}  // namespace game::RankEvent
