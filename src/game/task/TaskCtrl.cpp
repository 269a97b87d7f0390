/*
 * Keeps the server's task reports in one map of id to progress and turns them into events that the
 * list entries listen to. Reports from the server and the counts made here of friends and marriage
 * both pass through setProgress, which stores the value before it fires. The main task ids are
 * derived from that map and worked out again at chosen points, so they can lag behind it for a
 * while. Running a task ends in startTaskById, reached by the event TASK_START_BY_ID or straight
 * from the stand timer; map, level and repeat checks are made there before OperateCtl gets the
 * task.
 */
#include "game/task/TaskCtrl.h"

#include <algorithm>

#include "data/cfg/TaskDailyData.h"
#include "data/proto/proto_150.h"
#include "engine/base/Log.h"
#include "game/TaskEvent.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/examine/ExamineCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendEvent.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideCtrl.h"
#include "game/hook/HookEvent.h"
#include "game/login/LoginEvent.h"
#include "game/main/MainCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "game/task/TaskComplateView.h"
#include "game/task/TaskHud.h"
#include "game/task/TaskMainComplateView.h"
#include "game/task/TaskTexts.h"
#include "game/task/TaskView.h"
#include "game/weather/WeatherCtrl.h"
#include "sys/Globals.h"
#include "sys/ModuleManager.h"
#include "sys/Time.h"

namespace game {
namespace {

using config::TaskAim;
using config::TaskRow;
using config::TaskType;

const sys::ModuleRegistration<TaskCtrl> kModule("task");

constexpr std::string_view kStandToken = "task_role_stand";

/// Whether the player has a window open before them.
bool isTaskWalkKeptByWindow() {
    // With no view open any_of yields false, so nothing holds the role back.
    return std::ranges::any_of(sys::ModuleManager::instance->getOpenViews(), &BaseView::isShownAsWindow);
}

/// The relation goals: `aim_target` of an aim of kind Count.
constexpr int kMarriedGoal = 7;
constexpr int kFriendsGoal = 8;

// Rings can be done again. Their ids therefore stay out of the finished list on hand-in, and the
// repeat tests in submitTask and startTaskById let them through.
bool isRing(TaskType type) {
    return type == TaskType::Daily || type == TaskType::Guild;
}

// Until the role's data exists the level counts as 0, so a task that asks for any higher level is
// treated as locked instead of reading a null pointer.
int roleLev() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

bool isFieldMap(int mapId) {
    return MapCtl::instance->isMapType(SceneType::NORMAL, mapId);
}

}  // namespace

TaskCtrl::TaskCtrl() = default;
TaskCtrl::~TaskCtrl() = default;

void TaskCtrl::init() {
    // Each stand count reads this value when it starts, so it is set before the status listener
    // below can start one.
    if (globals.IS_EXAMINE) _autoDoMainRoleTime = AUTO_DO_MAINROLE_TIME_EXAMINE;

    registerGameNetCallback(&TaskCtrl::refreshTaskResult);
    registerGameNetCallback(&TaskCtrl::getTaskListResult);
    registerGameNetCallback(&TaskCtrl::getFinishTaskList);
    registerGameNetCallback(&TaskCtrl::receiveTaskResult);
    registerGameNetCallback(&TaskCtrl::submitTaskResult);
    registerGameNetCallback(&TaskCtrl::addTaskResult);
    registerGameNetCallback(&TaskCtrl::deletTaskResult);
    registerGameNetCallback(&TaskCtrl::dailyTaskInfoReturn);

    // The finished list is asked for at login, while the held list waits for the first scene entry
    // in onEnterScene.
    listen(LoginEvent::LoginSuccess, &TaskCtrl::getFinishList);
    listen(SceneEvent::ENTER_SCENE, &TaskCtrl::onEnterScene);
    listen(SceneEvent::EXAMINE_TASK_STEP, [this] { exRefreshTaskResult(); });
    listen(TaskEvent::TASK_RECEIVE_BY_ID, &TaskCtrl::receiveTask);
    listen(TaskEvent::TASK_START_BY_ID, &TaskCtrl::startTaskById);
    listen(RoleStatusEvent::RoleStatusChange, &TaskCtrl::roleStatusChange);
    // Adding and removing both lead to a full recount, not to a step up or down, so a repeated
    // event just stores the same number again.
    listen(FriendEvent::ADD_RELATION_RETURN, &TaskCtrl::countFriends);
    listen(FriendEvent::REMOVE_RELATION_RETURN, &TaskCtrl::countFriends);
    listen(RoleInfoEvent::changeOf(&Attributes::marry_type), &TaskCtrl::countMarriage);
}

void TaskCtrl::clean() {
    // The task windows end with the controller's scope, so that no countdown of theirs hands anything in afterwards.
    if (_standTime != 0) removeTimer(std::exchange(_standTime, 0));
}

// What the role holds

bool TaskCtrl::checkTaskIsFinish(int taskId) const {
    return std::ranges::find(_finishList, taskId) != _finishList.end();
}

// The map is ordered by id, so the lowest id that fits wins. With main tasks 10 (level 50) and 12
// (level 30) held, a role of level 40 gets 12, but 10 with `anyLevel`. Rows that the table lacks
// are passed over.
std::optional<int> TaskCtrl::isHaveTaskByType(TaskType type, bool anyLevel) const {
    for (const auto& [id, progress] : _taskList) {
        const TaskRow* task = config::TaskData.DATA1.find(id);
        if (task && task->type == type && (anyLevel || task->level <= roleLev())) return id;
    }
    return std::nullopt;
}

// An empty result means that the task is not held, which callers must tell apart from a held task
// with progress 0.
std::optional<int64_t> TaskCtrl::progressOf(int taskId) const {
    const auto held = _taskList.find(taskId);
    return held == _taskList.end() ? std::nullopt : std::optional(held->second);
}

int TaskCtrl::dailyTaskNum(int ringType) const {
    const auto done = _dailyTaskInfo.find(ringType);
    return done == _dailyTaskInfo.end() ? 0 : done->second;
}

// The first call fills the mutable cache for all NPCs at once, whichever one is asked for. Nothing
// here resets it afterwards, so the returned pointer stays good while the controller lives. Null
// means that no talk task leads to this NPC.
const std::map<int, const TaskRow*>* TaskCtrl::npcTasks(int npcId) const {
    if (!_npcTaskList) {
        // Every NPC asks a few times a second, so the index over the whole table is built once.
        auto& index = _npcTaskList.emplace();
        for (const auto& [id, task] : config::TaskData.DATA1) {
            // Only for talk tasks is `aim_target` read as an NPC id. For Count tasks the same
            // column holds 7 or 8 for marriage and friends, so without the type test those would
            // be listed under NPCs 7 and 8.
            if (task.aim_type == TaskAim::Talk && task.aim_target > 0) index[task.aim_target][id] = &task;
        }
    }
    const auto found = _npcTaskList->find(npcId);
    return found == _npcTaskList->end() ? nullptr : &found->second;
}

bool TaskCtrl::getNpcHasTask(int npcId) const {
    const auto* tasks = npcTasks(npcId);
    if (!tasks) return false;
    return std::ranges::any_of(_taskList, [&](const auto& held) {
        const auto task = tasks->find(held.first);
        return task != tasks->end() && task->second->level <= roleLev();
    });
}

const config::TaskRingAward* TaskCtrl::getDailyAward() const {
    const auto& rows = config::TaskDailyData.DATA3;
    if (rows.empty()) return nullptr;
    // Finds the last row whose level the role has reached, which needs the rows in ascending order
    // of `lev`. With rows 10, 20 and 30, a role of level 25 stops at 30 and steps back to 20.
    // Level 5 has nothing to step back to and gets the first row; level 30 finds none above and
    // gets the last.
    const auto above = std::ranges::find_if(rows, [](const auto& row) { return row.lev > roleLev(); });
    if (above == rows.end()) return &rows.back();
    return above == rows.begin() ? &rows.front() : &*std::prev(above);
}

// The server

void TaskCtrl::getTaskList() {
    sendGameNetProto(proto::P15001{});
}

void TaskCtrl::getFinishList() {
    sendGameNetProto(proto::P15003{});
}

void TaskCtrl::receiveTask(int taskId) {
    sendGameNetProto(proto::P15005{.task_id = proto::fit(taskId)});
}

void TaskCtrl::quickComplateTask(int ringType, int num) {
    sendGameNetProto(proto::P15021{.type = proto::fit(ringType), .num = proto::fit(num)});
}

void TaskCtrl::submitTask(int taskId) {
    if (checkTaskIsFinish(taskId)) return engine::logInfo("任务已完成无法提交 {}", taskId);
    const TaskRow* task = config::TaskData.DATA1.find(taskId);
    // A refused hand-in is not sent again until another task has been handed in; rings may repeat.
    if ((!task || !isRing(task->type)) && _prevSubmintId == taskId) {
        return engine::logInfo("重复提交任务 {}", taskId);
    }
    // Remembered before the answer arrives, so a second call in the meantime sends nothing for a
    // task that is no ring. Handing in any other task, a ring included, replaces the id and
    // thereby lifts the block on the earlier one.
    _prevSubmintId = taskId;
    sendGameNetProto(proto::P15007{.task_id = proto::fit(taskId)});
}

void TaskCtrl::onEnterScene(bool isFirst) {
    if (isFirst) {
        getTaskList();
        return selectAutoTask();
    }
    // Only a return from a special map to a field map runs the selection.
    if (isFieldMap(SceneCtl::instance->getPerSceneId()) || !isFieldMap(SceneCtl::instance->getSceneId())) return;
    selectAutoTask();
}

void TaskCtrl::getFinishTaskList(const proto::U15004& list) {
    // Ids are appended to what is there, so one may appear twice. That does no harm, since the
    // list is only asked whether it contains an id.
    for (const auto& task : list.task) _finishList.push_back(static_cast<int>(task.id));
    sys::fire(TaskEvent::TASK_COMPLETED);
}

void TaskCtrl::getTaskListResult(const proto::U15002& list) {
    // The report is the whole list, so tasks that it no longer names must go.
    _taskList.clear();
    for (const auto& [id, value] : list.task_list) {
        // A task that the table lacks can be neither listed nor run.
        if (!config::TaskData.DATA1.find(static_cast<int>(id))) {
            engine::logWarning("任务表里没有id为{}的任务", id);
            continue;
        }
        _taskList[static_cast<int>(id)] = value;
        if (globals.IS_EXAMINE) ExamineCtrl::instance->changeTaskData(static_cast<int>(id));
    }
    // Worked out before the event and the HUD refresh, so that whoever asks for the main task
    // during either gets the new one.
    updateMainTaskIds();
    sys::fire(ExteriorEvent::INIT_DATA);
    TaskHud::updateTaskPanelShow();
    // These two run last because they go over the filled list, where they replace the values the
    // server sent for friend and marriage goals with the client's own counts.
    countFriends();
    countMarriage();
}

void TaskCtrl::addTaskResult(const proto::U15011& added) {
    if (!MainRole::instance) return;
    const int id = static_cast<int>(added.id);
    const TaskRow* task = config::TaskData.DATA1.find(id);
    if (!task) return engine::logWarning("任务表里没有id为{}的任务", id);
    if (globals.IS_EXAMINE) ExamineCtrl::instance->changeTaskData(id);
    // The task is stored and the main ids are renewed before TASK_ADD goes out, so a listener that
    // asks for either sees the new state. For an id already held, this just replaces the progress.
    _taskList[id] = added.value;
    updateMainTaskIds();
    WeatherCtrl::instance->ceckWeather(task->weather);
    sys::fire(TaskEvent::TASK_ADD, id);
}

void TaskCtrl::refreshTaskResult(const proto::U15000& report) {
    const int id = static_cast<int>(report.id);
    if (!config::TaskData.DATA1.find(id)) return engine::logWarning("任务表里没有id为{}的任务", id);
    // A late report of a task handed in already must not bring it back into the list.
    if (!_taskList.contains(id)) return engine::logInfo("Progress of task {}, which the role does not hold", id);
    setProgress(id, report.value);
}

// Indexing the map adds the id if it is missing, so a caller that must not bring a task back has
// to check first, as refreshTaskResult does. The event carries an int, so a progress of
// 3,000,000,000 is announced as 2,147,483,647 while the map keeps the full value.
void TaskCtrl::setProgress(int taskId, int64_t value) {
    _taskList[taskId] = value;
    sys::fire(TaskEvent::TASK_UPDATA_BY_ID, taskId, static_cast<int>(std::min<int64_t>(value, INT32_MAX)));
}

void TaskCtrl::deletTaskResult(const proto::U15012& removed) {
    const int id = static_cast<int>(removed.task_id);
    _taskList.erase(id);
    sys::fire(TaskEvent::TASK_DELETE, id);
    // The main task ids wait for the next task to be added; the last of the chain has none to wait for, and the HUD
    // would go on offering it.
    const TaskRow* task = config::TaskData.DATA1.find(id);
    // Only the end of the chain is handled here. If the removed task has `next_id` 105, both main
    // ids go on naming the removed one until 105 is added, so code that uses them must ask
    // progressOf whether the task is still held.
    if (id == _mainTaskId && task && task->type == TaskType::Main && task->next_id == 0) {
        updateMainTaskIds();
        TaskHud::updateTaskPanelShow();
    }
}

// A hand-in leaves the entry in `_taskList`; it goes when deletTaskResult erases it.
void TaskCtrl::submitTaskResult(const proto::U15008& result) {
    const int id = static_cast<int>(result.task_id);
    const TaskRow* task = config::TaskData.DATA1.find(id);
    if (!task) return engine::logWarning("任务表里没有id为{}的任务", id);
    // A ring recorded here would be refused by submitTask the next time the same id came round.
    if (!isRing(task->type)) _finishList.push_back(id);
    Hud::showTaskFinishedImg();
    sys::fire(TaskEvent::TASK_COMPLETE, id);
    if (globals.IS_EXAMINE && GuideCtrl::instance->isCreateRole()) {
        const ExamineCtrl::Place start = ExamineCtrl::instance->getExCreateRoleMap();
        SceneCtl::instance->sendProFlyShoes(start.mapId, start.pos);
        // Clearing the flag keeps the next hand-in from flying the role to the start place again.
        GuideCtrl::instance->setCreateRole(false);
    }
}

void TaskCtrl::dailyTaskInfoReturn(const proto::U15022& info) {
    _dailyTaskInfo[info.type] = info.num;
}

void TaskCtrl::updateMainTaskIds() {
    // With one main task held, 12 at level 45, a role of level 40 gets 0 as the task it can do and
    // 12 as the main task, so the HUD can still show what waits. Once level 45 counts, both are
    // 12.
    _mainCanDoTaskId = isHaveTaskByType(TaskType::Main).value_or(0);
    _mainTaskId = _mainCanDoTaskId != 0 ? _mainCanDoTaskId : isHaveTaskByType(TaskType::Main, true).value_or(0);
}

// Counts that the client keeps itself

void TaskCtrl::countFriends() {
    const int friends = FriendCtrl::instance->getRelationNum(Relation::Friend);
    // Loops over a copy, because setProgress fires an event and a listener that erased a task from
    // `_taskList` would leave the loop with a dead iterator.
    for (const auto& [id, progress] : std::map(_taskList)) {
        const TaskRow* task = config::TaskData.DATA1.find(id);
        if (task && task->aim_type == TaskAim::Count && task->aim_target == kFriendsGoal) setProgress(id, friends);
    }
}

void TaskCtrl::countMarriage() {
    if (!MainRoleVo::instance) return;
    // Any positive `marry_type` counts as one step. When it falls back to 0, the progress of a
    // marriage task that is still held falls back too.
    const int married = MainRoleVo::instance->marry_type > 0 ? 1 : 0;
    for (const auto& [id, progress] : std::map(_taskList)) {
        const TaskRow* task = config::TaskData.DATA1.find(id);
        if (task && task->aim_type == TaskAim::Count && task->aim_target == kMarriedGoal) setProgress(id, married);
    }
}

void TaskCtrl::exRefreshTaskResult(std::optional<int> taskId) {
    if (!globals.IS_EXAMINE) return;
    const int id = taskId.value_or(_mainCanDoTaskId);
    if (id == 0) return;
    // A task that is not held counts from 0, and setProgress then enters it into the list with
    // progress 1.
    setProgress(id, progressOf(id).value_or(0) + 1);
}

// Running tasks

void TaskCtrl::selectAutoTask() {
    if (SceneCtl::instance->isLock() || GuideCtrl::instance->isStopTask()) return;
    std::optional<int> chosen;
    for (const auto& [id, progress] : _taskList) {
        const TaskRow* task = config::TaskData.DATA1.find(id);
        if (!task) {
            engine::logWarning("任务表里没有id为{}的任务", id);
            continue;
        }
        // Tested before the type, so that a main task still out of reach gives way to the ring the
        // player picked.
        if (task->level > roleLev()) continue;
        // A main task beats any ring, whatever the flag says. With ring 20 of type 3 and main task
        // 31 held and the flag at 3, 20 is noted first, then 31 replaces it and ends the loop.
        // Without a main task, the first ring of the flagged type stays chosen.
        if (task->type == TaskType::Main) {
            chosen = id;
            break;
        }
        if (static_cast<int>(task->type) == _autoTaskFlag && !chosen) chosen = id;
    }
    // Fired after the loop, so that listeners are free to change `_taskList`. init ties the event
    // to startTaskById, which makes the remaining checks.
    if (chosen) sys::fire(TaskEvent::TASK_START_BY_ID, *chosen);
}

void TaskCtrl::startTaskById(int taskId) {
    // Off a field map nothing starts; onEnterScene runs the selection again when the role comes
    // back to one.
    if (!MapCtl::instance->isMapType(SceneType::NORMAL)) return;
    if (GuideCtrl::instance->isStopTask()) return;
    const TaskRow* task = config::TaskData.DATA1.find(taskId);
    if (!task) return engine::logInfo("任务表里没有id为{}的任务", taskId);
    if (checkTaskIsFinish(taskId) && !isRing(task->type)) return engine::logInfo("id为{}的任务已经做完", taskId);
    if (roleLev() < task->level) {
        return engine::logInfo("id为{}的任务所需等级为{},当前人物等级为{}", taskId, task->level, roleLev());
    }
    // Only the very task that is running is refused; a start for a different id goes on to doTask.
    if (OperateCtl::instance->isTasking() == taskId) return engine::logInfo("当前正在执行该任务,重复点击无效");
    if (OperateCtl::instance->isHangNoTask()) {
        return engine::logInfo("已经处于长期挂机状态，不主动跑主线TaskCtrl:startTaskById");
    }
    OperateCtl::instance->doTask(taskId, progressOf(taskId).value_or(0));
}

void TaskCtrl::autoStartByType(int taskType) {
    runByType(taskType, false);
}

void TaskCtrl::autoFlyByType(int taskType) {
    runByType(taskType, true);
}

void TaskCtrl::runByType(int taskType, bool fly) {
    for (const auto& [id, progress] : _taskList) {
        const TaskRow* task = config::TaskData.DATA1.find(id);
        if (!task || static_cast<int>(task->type) != taskType) continue;
        // The first held task of the type decides alone: if its level is too high, the player gets
        // the notice and later tasks of that type are not tried.
        if (task->level > roleLev()) return showNotice(TaskTexts::kLevelTooLow);
        _autoTaskFlag = taskType;
        if (!fly) return sys::fire(TaskEvent::TASK_START_BY_ID, id);
        // A flight needs a place to land on; a task without one just runs.
        if (task->aim_pos.empty()) return sys::fire(TaskEvent::TASK_START_BY_ID, id);
        // The callback copies the id, because the loop and its reference into the map may be gone
        // by the time it runs.
        SceneCtl::instance->sendFlyShoes(task->aim_map, task->aim_pos.front(),
                                         guard([id] { sys::fire(TaskEvent::TASK_START_BY_ID, id); }));
        return;
    }
}

void TaskCtrl::checkProgress(int taskId, int reportedId, int64_t progress) {
    if (reportedId != taskId) return;
    const TaskRow* task = config::TaskData.DATA1.find(taskId);
    if (!task || task->aim_value <= 0) return;
    // With a goal of 5, a gather task reported at 3 is started again to fetch the next piece,
    // while a kill task at 3 needs nothing, as the fight goes on. At 5 the fight is stopped first
    // and the task started, which now leads to its end.
    if (progress >= task->aim_value) {
        if (task->aim_type == TaskAim::Kill) OperateCtl::instance->stopHang();
        sys::fire(TaskEvent::TASK_START_BY_ID, taskId);
    } else if (task->aim_type == TaskAim::Gather) {
        sys::fire(TaskEvent::TASK_START_BY_ID, taskId);
    }
}

void TaskCtrl::setAutoFlag(std::optional<int> type) {
    const int flag = type.value_or(static_cast<int>(TaskType::Main));
    // Setting the same flag again ends here, so TASK_AUTO_CHANGE tells of real changes only.
    if (flag == _autoTaskFlag) return;
    _autoTaskFlag = flag;
    sys::fire(TaskEvent::TASK_AUTO_CHANGE);
}

void TaskCtrl::roleStatusChange(LtStateType state) {
    // A repeated STAND must leave the running count alone; otherwise frequent reports would keep
    // putting off the moment when the role sets off.
    if (_state == state) return;
    _state = state;
    if (_standTime != 0) removeTimer(std::exchange(_standTime, 0));
    if (state != LtStateType::STAND) return;
    // The wait is held in seconds and the timer takes milliseconds, so 20 becomes 20000.
    _standTime = addTimer(_autoDoMainRoleTime * 1000.0, &TaskCtrl::onStandLongEnough, {.token = kStandToken});
}

void TaskCtrl::onStandLongEnough() {
    // This timer has run out, so its id is dropped first; the next state change would otherwise
    // try to remove it.
    _standTime = 0;
    // A player busy in a window is not idle: the role sets off only once the windows are closed, lest its talk or its
    // jump take the window away.
    if (isTaskWalkKeptByWindow()) {
        _standTime = addTimer(_autoDoMainRoleTime * 1000.0, &TaskCtrl::onStandLongEnough, {.token = kStandToken});
        return;
    }
    const int taskId = _mainCanDoTaskId;
    if (GuideCtrl::instance->isStopTask()) {
        // Up to GuideLev the tutorial's stop holds and neither the main task nor the hook starts.
        // Above it, standing idle lifts the stop and goes on.
        if (roleLev() <= GuideLev) return;
        GuideCtrl::instance->setStopTask(false, true, true);
    }
    const TaskRow* task = config::TaskData.DATA1.find(taskId);
    // `_mainCanDoTaskId` can outlive its entry in the list, so progressOf confirms that the task
    // is still held. If any of these tests fails, the role goes hooking instead.
    if (taskId != 0 && task && progressOf(taskId) && task->type == TaskType::Main && _isAutoDoTask) {
        return startTaskById(taskId);
    }
    sys::fire(Hook::DO_HOOK);
}

// Windows

void TaskCtrl::openStoryView(int taskId, const std::vector<int>& story) {
    view<TaskView>().open({.taskId = taskId, .story = story});
}

bool TaskCtrl::taskViewIsOpen() const {
    return shown<TaskView>() != nullptr;
}

void TaskCtrl::showTaskMainComplateView(const TaskRow& task) {
    view<TaskMainComplateView>().open(&task);
}

void TaskCtrl::showTaskComplateView(const TaskRow& task) {
    // addView and not view, so that two rings finished close together each keep a window and a
    // countdown.
    addView<TaskComplateView>().open(&task);
}

engine::Node* TaskCtrl::getComTackViewNode(std::string_view name) const {
    // Null while the window is closed, so callers have to test the result.
    const TaskMainComplateView* open = shown<TaskMainComplateView>();
    return open ? open->getNodeByName(name) : nullptr;
}

}  // namespace game
