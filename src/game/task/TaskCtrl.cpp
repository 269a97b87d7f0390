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

}  // namespace game
