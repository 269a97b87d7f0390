// The role's tasks, and running them automatically.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class TaskCtrl final : public BaseCtrl<TaskCtrl> {
public:
    bool checkTaskIsFinish(int taskId) const;
    /// Runs the first held task of that type.
    void autoStartByType(int taskType);
    /// Whether a task that the player can do now leads to this character.
    bool getNpcHasTask(int npcId) const;
    /// In store-review mode, counts one more step of the main task.
    void exRefreshTaskResult();
    /// Whether the talk window is open.
    bool taskViewIsOpen() const;
    /// The main task that can be done now; 0 for none.
    int canDoMainTaksId() const;
};

}  // namespace game
