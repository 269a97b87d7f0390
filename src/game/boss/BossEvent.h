// What happens in the boss scenes.
#pragma once

#include "sys/Event.h"

namespace game::BossEvent {

/// (whether the main screen offers the team button)
inline constexpr sys::Event<bool> SHOW_MAIN_TEAM_BTN;

}  // namespace game::BossEvent
