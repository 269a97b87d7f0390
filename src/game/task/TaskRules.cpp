/*
 * Derives goals, texts, icons and list order from a task's row or type, without any state.
 */
#include "game/task/TaskRules.h"

#include <fmt/format.h>

namespace game {

using config::TaskType;

int64_t goalOf(const config::TaskRow& task) {
    return task.aim_type == config::TaskAim::Talk ? 1 : task.aim_value;
}

std::string goalText(const config::TaskRow& task, int64_t progress, int64_t goal) {
    return fmt::format("{}<br><font color='#8FFE00'>{}/{}</font>", task.desc, progress, goal);
}

std::string_view taskIconOf(TaskType type) {
    switch (type) {
        case TaskType::Main: return "zhu.png";
        case TaskType::Branch: return "zhi.png";
        case TaskType::Daily: return "ri.png";
        case TaskType::Guild: return "bang.png";
    }
    return "zhi.png";
}

// Main tasks come before side tasks, and other types follow by their number: id 1001 gives 101001
// as a main task, 2001001 as a side task and 30001001 for a type numbered 3. The bands stay apart
// only while main ids are below 1,900,000.
int64_t taskOrderKey(int type, int taskId) {
    switch (static_cast<TaskType>(type)) {
        case TaskType::Main: return 100'000LL + taskId;
        case TaskType::Branch: return 2'000'000LL + taskId;
        default: return type * 10'000'000LL + taskId;
    }
}

}  // namespace game
