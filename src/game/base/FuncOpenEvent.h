// What the unlocking of functions tells other features.
#pragma once

#include "sys/Event.h"

namespace game::FuncOpenEvent {

/// (unlock id): the pop-up that announces a function has finished.
inline constexpr sys::Event<int> FUNC_OPEN;

}  // namespace game::FuncOpenEvent
