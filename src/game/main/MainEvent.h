// What features tell the main screen.
#pragma once

#include <string>

#include "sys/Event.h"

namespace game::MainEvent {

/// (atom, whether it has a red dot)
inline constexpr sys::Event<std::string, bool> MAIN_BUTTON_RED_POINT;

}  // namespace game::MainEvent
