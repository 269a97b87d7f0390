// What happens to automatic battle and the offline hang.
#pragma once

#include "sys/Event.h"

namespace game::Hook {

/// Go to a hang place and start automatic battle there.
inline constexpr sys::Event<> DO_HOOK;
/// The offline hang's time, target or kills have changed.
inline constexpr sys::Event<> HOOK_INFO_UPDATE;

}  // namespace game::Hook
