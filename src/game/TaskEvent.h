// What happens to the role's tasks.
#pragma once

#include <cstdint>

#include "sys/Event.h"

namespace game::TaskEvent {

/// (task id)
inline constexpr sys::Event<int> TASK_ADD;
/// (task id): it has been handed in.
inline constexpr sys::Event<int> TASK_COMPLETE;
/// (task id, progress)
inline constexpr sys::Event<int, int> TASK_UPDATA_BY_ID;
/// (task id): it has been taken away.
inline constexpr sys::Event<int> TASK_DELETE;
/// The finished tasks have arrived.
inline constexpr sys::Event<> TASK_COMPLETED;
/// (task id): run it now.
inline constexpr sys::Event<int> TASK_START_BY_ID;
/// (task id): accept it.
inline constexpr sys::Event<int> TASK_RECEIVE_BY_ID;
/// The kind of task that runs by itself has changed.
inline constexpr sys::Event<> TASK_AUTO_CHANGE;
/// The task list folds away, or unfolds unless the player folded it.
inline constexpr sys::Event<> TASK_MAIN_PANEL_HIDE;
inline constexpr sys::Event<> TASK_MAIN_PANEL_SHOW;
/// The tutorial wants the main task's reward window out of the way; it closes without handing in.
inline constexpr sys::Event<> CLOSE_TASK_COM_VIEW;

}  // namespace game::TaskEvent
