// What happens in the tutorial.
#pragma once

#include "sys/Event.h"

namespace game::GuideEvent {

/// The scripted fight has ended.
inline constexpr sys::Event<> KILL_SP_MON_COM;
/// (wide): the steps that point at the HUD's task list widen it while they run, and narrow it again after.
inline constexpr sys::Event<bool> WIDEN_TASK_LIST;

}  // namespace game::GuideEvent
