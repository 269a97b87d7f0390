// What happens to the role's tasks.
#pragma once

#include "sys/Event.h"

namespace game::TaskEvent {

/// (task id)
inline constexpr sys::Event<int> TASK_ADD;
/// (task id): it has been handed in.
inline constexpr sys::Event<int> TASK_COMPLETE;
/// (task id, progress)
inline constexpr sys::Event<int, int> TASK_UPDATA_BY_ID;
/// The tutorial wants the main task's reward window out of the way.
inline constexpr sys::Event<> CLOSE_TASK_COM_VIEW;

}  // namespace game::TaskEvent
