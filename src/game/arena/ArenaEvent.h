// What the arena's open screens redraw on.
#pragma once

#include "sys/Event.h"

namespace game::AreanEvent {

/// The player's arena state has been taken.
inline constexpr sys::Event<> UPDATE_INFO;
/// A list of rivals has been taken.
inline constexpr sys::Event<> RIVALS;
/// The fight records have been taken.
inline constexpr sys::Event<> RECORDS;
/// The ranking has been taken.
inline constexpr sys::Event<> RANKS;

}  // namespace game::AreanEvent
