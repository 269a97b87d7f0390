// The milestones of a run that many features wait for.
#pragma once

#include "sys/Event.h"

namespace game::GameEvent {

/// The main role's record has been built from the server's role information.
inline constexpr sys::Event<> INIT_ROLE_INFO;
/// Play begins: after the login, and again after each change of scene.
inline constexpr sys::Event<> START_PLAY;
inline constexpr sys::Event<> MAIN_UI_IS_OPEN;

}  // namespace game::GameEvent
