// What the strip that mirrors an input field hears.
#pragma once

#include <string>

#include "sys/Event.h"

namespace game::InputPanelEvent {

/// (text): what the mirrored field now holds; the open strip shows it.
inline constexpr sys::Event<std::string> INPUT_CHANGED;

}  // namespace game::InputPanelEvent
