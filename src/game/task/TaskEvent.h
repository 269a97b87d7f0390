// What happens to the role's tasks.
#pragma once

#include "sys/Event.h"

namespace game::TaskEvent {

/// (task id)
inline constexpr sys::Event<int> TASK_ADD;
/// (task id): it has been handed in.
inline constexpr sys::Event<int> TASK_COMPLETE;

}  // namespace game::TaskEvent
