// The role's tasks, and running them automatically.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class TaskCtrl final : public BaseCtrl<TaskCtrl> {
public:
    bool checkTaskIsFinish(int taskId) const;
    /// Runs the first held task of that type.
    void autoStartByType(int taskType);
};

}  // namespace game
