// What happens to the player's team.
#pragma once

#include "sys/Event.h"

namespace game::TeamEvent {

/// (the number of invitations that wait)
inline constexpr sys::Event<int> SHOW_INVITE_BTN;
/// (the number of applications that wait)
inline constexpr sys::Event<int> SHOW_APPLY_POP;

}  // namespace game::TeamEvent
