// The role's tasks, and running them automatically. The server hands tasks out, counts them and decides when one is
// finished; this keeps what it reports, hands tasks in, and drives the role towards the current goal when it has stood
// idle for a while, when it comes back to a field map and whenever the task list changes.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/cfg/TaskData.h"
#include "game/base/BaseCtrl.h"

namespace config {
struct TaskRingAward;
}
namespace engine {
class Node;
}
namespace proto {
struct U15000;
struct U15002;
struct U15004;
struct U15006;
struct U15008;
struct U15011;
struct U15012;
struct U15022;
}  // namespace proto

namespace game {

enum class LtStateType : uint8_t;

class TaskCtrl final : public BaseCtrl<TaskCtrl> {
public:
    /// Seconds of standing before the main task runs by itself.
    static constexpr int AUTO_DO_MAINROLE_TIME = 20;
    static constexpr int AUTO_DO_MAINROLE_TIME_EXAMINE = 10;

    TaskCtrl();
    ~TaskCtrl() override;

    // What the role holds

    /// The finished-task unlock test of the whole client.
    bool checkTaskIsFinish(int taskId) const;
    /// The id of a held task of that type whose level the role has reached, or of any level with `anyLevel`.
    std::optional<int> isHaveTaskByType(config::TaskType type = config::TaskType::Main, bool anyLevel = false) const;
    /// The main task that can be done now; 0 for none.
    int canDoMainTaksId() const { return _mainCanDoTaskId; }
    /// That task, else any held main task whatever its level; 0 for none.
    int mainTaskId() const { return _mainTaskId; }
    /// Held task id to progress.
    const std::map<int, int64_t>& taskList() const { return _taskList; }
    std::optional<int64_t> progressOf(int taskId) const;
    /// Rings of that type (3 or 4) done today.
    int dailyTaskNum(int ringType) const;
    /// Whether a task that the player can do now leads to this character.
    bool getNpcHasTask(int npcId) const;
    /// The ring reward row of the role's level.
    const config::TaskRingAward* getDailyAward() const;

    // Running tasks

    /// Picks the task to run and starts it.
    void selectAutoTask();
    void startTaskById(int taskId);
    /// The first held task of that type runs, or flies to its place first.
    void autoStartByType(int taskType);
    void autoFlyByType(int taskType);
    /// Runs or hands in the task when a progress report reaches its goal.
    void checkProgress(int taskId, int reportedId, int64_t progress);
    /// 1 follows the main task; 3 or 4 a ring that the player picked. None counts as 1.
    void setAutoFlag(std::optional<int> type);
    int getAutoFlag() const { return _autoTaskFlag; }
    /// When false, standing idle never runs the main task.
    void setAutoDoTask(bool isAuto) { _isAutoDoTask = isAuto; }
    bool isAutoDoTask() const { return _isAutoDoTask; }
    /// The role's new state; the tutorial passes IDLE to stop the count and STAND to start it again.
    void roleStatusChange(LtStateType state);

    // The server

    void getTaskList();
    void getFinishList();
    void submitTask(int taskId);
    void receiveTask(int taskId);
    /// Pays for one ring (`num` 0) or every ring left today (1).
    void quickComplateTask(int ringType, int num);
    /// In store-review mode, counts one more step of the task, by default the doable main task.
    void exRefreshTaskResult(std::optional<int> taskId = {});

    // Windows

    /// Opens the talk window on these lines; it hands the task in at their end.
    void openStoryView(int taskId, const std::vector<int>& story);
    bool taskViewIsOpen() const;
    /// Opens the main reward window; while it is open, only its task stays.
    void showTaskMainComplateView(const config::TaskRow& task);
    /// Opens one more ring reward window.
    void showTaskComplateView(const config::TaskRow& task);
    /// A widget of the open main reward window, for the tutorial.
    engine::Node* getComTackViewNode(std::string_view name) const;

private:
    void init() override;
    void clean() override;

    void getTaskListResult(const proto::U15002& list);
    void getFinishTaskList(const proto::U15004& list);
    void refreshTaskResult(const proto::U15000& report);
    void receiveTaskResult(const proto::U15006&) {}
    void submitTaskResult(const proto::U15008& result);
    void addTaskResult(const proto::U15011& added);
    void deletTaskResult(const proto::U15012& removed);
    void dailyTaskInfoReturn(const proto::U15022& info);

    void onEnterScene(bool isFirst);
    void onStandLongEnough();
    void updateMainTaskIds();
    void setProgress(int taskId, int64_t value);
    void countFriends();
    void countMarriage();
    void runByType(int taskType, bool fly);
    const std::map<int, const config::TaskRow*>* npcTasks(int npcId) const;

    std::map<int, int64_t> _taskList;
    std::vector<int> _finishList;
    std::map<int, int> _dailyTaskInfo;
    int _autoTaskFlag = 1;
    bool _isAutoDoTask = true;
    int _mainCanDoTaskId = 0;
    int _mainTaskId = 0;
    std::optional<int> _prevSubmintId;
    std::optional<LtStateType> _state;
    int _autoDoMainRoleTime = AUTO_DO_MAINROLE_TIME;
    sys::TimerId _standTime = 0;  ///< The running stand count.
    mutable std::optional<std::map<int, std::map<int, const config::TaskRow*>>> _npcTaskList;
};

}  // namespace game
