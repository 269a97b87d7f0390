// What happens to the achievements.
#pragma once

#include "sys/Event.h"

namespace game::Achievement {

/// The claimed list, a claim or the progress has changed.
inline constexpr sys::Event<> UPDATE_INFO;
/// The set of achievements that wait to be claimed may have changed.
inline constexpr sys::Event<> POP_UPDATE;
/// An achievement has been claimed: the banner moves on to the next one waiting, or closes.
inline constexpr sys::Event<> CLAIMED;

}  // namespace game::Achievement
