// One step of a task: the walk to its place, and then the fight, the gathering or the hand-in. It does not follow the
// task's progress; the task features start it anew when that changes.
#pragma once

#include <cstdint>

#include "game/operate/OperateSequence.h"

namespace config {
struct TaskRow;
}

namespace game {

class OperateTask final : public OperateSequence {
public:
    OperateTask(int taskId, int64_t taskValue) : _taskId(taskId), _taskValue(taskValue) {}

    int getTaskId() const { return _taskId; }

private:
    bool plan() override;
    void planRun(const config::TaskRow& task);
    void planSubmission(const config::TaskRow& task);

    int _taskId;
    int64_t _taskValue;  ///< The progress so far.
};

}  // namespace game
