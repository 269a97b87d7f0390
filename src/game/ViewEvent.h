// What any window announces about itself.
#pragma once

#include "sys/Event.h"

namespace game::View {

/// (whether it is open now): a window that covers the whole screen has opened or closed.
inline constexpr sys::Event<bool> IS_SHOW_VIEW;

}  // namespace game::View
