// The task feature's answers to what the rest of the client asks of the role's tasks.

#include "game/TaskOperations.h"

#include "game/task/TaskCtrl.h"

namespace game {
namespace {

using config::TaskRow;

/// The walk to hand the task in has arrived: a task with a story tells it first, one handed in at an NPC shows its
/// reward window, and one handed in by message goes at once.
void handInOnArrival(const TaskRow& task) {
    if (!task.story.empty()) {
        TaskCtrl::instance->openStoryView(task.id, task.story);
    } else if (task.end_npc.npc_id != TaskRow::EndNpc::kByMessage) {
        TaskCtrl::instance->showTaskMainComplateView(task);
    } else {
        TaskCtrl::instance->submitTask(task.id);
    }
}

const TaskRegistration kTasks({
    .checkTaskIsFinish = [](int taskId) { return TaskCtrl::instance->checkTaskIsFinish(taskId); },
    .canDoMainTaksId = [] { return TaskCtrl::instance->canDoMainTaksId(); },
    .mainTaskId = [] { return TaskCtrl::instance->mainTaskId(); },
    .isHaveTaskByType = [](config::TaskType type) { return TaskCtrl::instance->isHaveTaskByType(type); },
    .taskViewIsOpen = [] { return TaskCtrl::instance->taskViewIsOpen(); },
    .getNpcHasTask = [](int npcId) { return TaskCtrl::instance->getNpcHasTask(npcId); },
    .autoStartByType = [](int taskType) { TaskCtrl::instance->autoStartByType(taskType); },
    .roleStatusChange = [](LtStateType state) { TaskCtrl::instance->roleStatusChange(state); },
    .selectAutoTask = [] { TaskCtrl::instance->selectAutoTask(); },
    .handIn = &handInOnArrival,
});

}  // namespace
}  // namespace game
