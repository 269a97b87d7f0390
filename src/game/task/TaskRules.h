// What the task screens work out from a task's row, with no screen needed.
#pragma once

#include <cstdint>
#include <string>

#include "data/cfg/TaskData.h"

namespace game {

/// The count that finishes the goal: 1 for a talk.
int64_t goalOf(const config::TaskRow& task);
/// The task's text, and the count on a line of its own.
std::string goalText(const config::TaskRow& task, int64_t progress, int64_t goal);
/// The type's icon, a frame of `kTaskSheet`.
inline constexpr std::string_view kTaskSheet = "res/newui/task.csprite";
std::string_view taskIconOf(config::TaskType type);
/// Where the task list puts a task: smaller first.
int64_t taskOrderKey(int type, int taskId);

}  // namespace game
