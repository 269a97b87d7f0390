// Whether the role has handed in a task, for whatever unlocks by one (a container's tab, a function), without knowing
// the feature that holds the task list. That feature answers from its own source file:
//
//     const FinishedTasksRegistration kFinishedTasks([](int taskId) { return
//     TaskCtrl::instance->checkTaskIsFinish(taskId); });
//
// A registration counts for as long as it lives.
#pragma once

namespace game {

struct FinishedTasksRegistration {
    using Check = bool (*)(int taskId);

    explicit FinishedTasksRegistration(Check check);
    ~FinishedTasksRegistration();
    FinishedTasksRegistration(const FinishedTasksRegistration&) = delete;
    FinishedTasksRegistration& operator=(const FinishedTasksRegistration&) = delete;
};

namespace FinishedTasks {

/// False while nothing answers.
bool isFinished(int taskId);

}  // namespace FinishedTasks
}  // namespace game
