// What the rest of the client asks of the role's tasks, and has them do, without knowing the feature behind them. The
// task feature answers from its own folder:
//
//     const TaskRegistration kTasks({
//         .checkTaskIsFinish = [](int taskId) { return TaskCtrl::instance->checkTaskIsFinish(taskId); },
//         ...});
//
// The registration counts for as long as it lives; while none does, asking throws, as a missing controller does.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "sys/Registry.h"

namespace config {
enum class TaskType;
struct TaskRow;
}  // namespace config

namespace game {

enum class LtStateType : uint8_t;

struct TaskOperations {
    /// The task has been handed in.
    bool (*checkTaskIsFinish)(int taskId) = nullptr;
    /// The main task that can be run now; 0 for none.
    int (*canDoMainTaksId)() = nullptr;
    /// The present main task, runnable or not; 0 for none.
    int (*mainTaskId)() = nullptr;
    /// The id of a held task of the kind.
    std::optional<int> (*isHaveTaskByType)(config::TaskType type) = nullptr;
    /// The story window is open.
    bool (*taskViewIsOpen)() = nullptr;
    /// The NPC, by its row, has a task to give or take, which its mark over its head shows.
    bool (*getNpcHasTask)(int npcId) = nullptr;

    /// Runs the first task of the kind (1 to 4), as the task list's tap does.
    void (*autoStartByType)(int taskType) = nullptr;
    /// The role has stopped or started moving, which holds or resumes the task run.
    void (*roleStatusChange)(LtStateType state) = nullptr;
    /// Chooses the task to run by itself, and runs it.
    void (*selectAutoTask)() = nullptr;
    /// The walk to hand the task in has arrived: its story, its reward window, or the hand-in itself.
    void (*handIn)(const config::TaskRow& task) = nullptr;
};

struct TaskRegistration : sys::Registration<TaskOperations> {
    explicit TaskRegistration(const TaskOperations& operations) : Registration(operations) {}

    /// The newest registration's.
    static const TaskOperations& tasks() {
        const TaskOperations* const registered = sys::Registry<TaskOperations>::newest();
        if (!registered) throw std::logic_error("no task feature is registered");
        return *registered;
    }
};

}  // namespace game
