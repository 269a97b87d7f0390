#include "game/task/TaskCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<TaskCtrl> kModule("task");

}  // namespace

bool TaskCtrl::checkTaskIsFinish(int) const {
    notBuilt("TaskCtrl::checkTaskIsFinish");
    return false;
}

void TaskCtrl::autoStartByType(int) {
    notBuilt("TaskCtrl::autoStartByType");
}

bool TaskCtrl::getNpcHasTask(int) const {
    notBuilt("TaskCtrl::getNpcHasTask");
    return false;
}

void TaskCtrl::exRefreshTaskResult() {
    notBuilt("TaskCtrl::exRefreshTaskResult");
}

bool TaskCtrl::taskViewIsOpen() const {
    notBuilt("TaskCtrl::taskViewIsOpen");
    return false;
}

int TaskCtrl::canDoMainTaksId() const {
    notBuilt("TaskCtrl::canDoMainTaksId");
    return 0;
}

void TaskCtrl::submitTask(int) {
    notBuilt("TaskCtrl::submitTask");
}

void TaskCtrl::showTaskMainComplateView(const config::TaskRow&) {
    notBuilt("TaskCtrl::showTaskMainComplateView");
}

void TaskCtrl::openStoryView(int, const std::vector<int>&) {
    notBuilt("TaskCtrl::openStoryView");
}

int TaskCtrl::mainTaskId() const {
    notBuilt("TaskCtrl::mainTaskId");
    return 0;
}

std::optional<int> TaskCtrl::isHaveTaskByType(config::TaskType) const {
    notBuilt("TaskCtrl::isHaveTaskByType");
    return {};
}

void TaskCtrl::selectAutoTask() {
    notBuilt("TaskCtrl::selectAutoTask");
}

void TaskCtrl::roleStatusChange(LtStateType) {
    notBuilt("TaskCtrl::roleStatusChange");
}

engine::Node* TaskCtrl::getComTackViewNode(std::string_view) const {
    notBuilt("TaskCtrl::getComTackViewNode");
    return nullptr;
}

}  // namespace game
