// The role's tasks, and running them automatically.
#pragma once

#include "data/cfg/TaskData.h"
#include "game/base/BaseCtrl.h"

namespace config {
struct TaskRow;
}

namespace engine {
class Node;
}

namespace game {

enum class LtStateType : uint8_t;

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
    void submitTask(int taskId);
    /// Opens the window with a main task's reward.
    void showTaskMainComplateView(const config::TaskRow& task);
    /// Opens the talk window on these lines.
    void openStoryView(int taskId, const std::vector<int>& story);
    /// 0 for none.
    int mainTaskId() const;
    /// The id of a held task of that type whose level the role has reached.
    std::optional<int> isHaveTaskByType(config::TaskType type) const;
    /// Runs the task that the player would choose now.
    void selectAutoTask();
    /// The role has entered this state; standing long enough runs the tasks by themselves.
    void roleStatusChange(LtStateType state);
    /// A widget of the main task's reward window; null while it is not open.
    engine::Node* getComTackViewNode(std::string_view name) const;
};

}  // namespace game
