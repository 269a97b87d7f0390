/*
 * Shows a ring and follows it from task to task: a report for any task of the same type takes over
 * the entry, redraws the goal and, once the count is reached, leads to isCompLate, which opens the
 * reward window or starts the task. The choice of what runs by itself lives in TaskCtrl's flag;
 * the tick box only mirrors it, and TASK_AUTO_CHANGE clears the box when another type takes over.
 * ringType reads `_taskCfg` unchecked, so a task must be set before anything that calls it.
 */
#include "game/task/TaskDailyItem.h"

#include "data/cfg/Lang.h"
#include "data/cfg/TaskDailyData.h"
#include "data/cfg/TaskData.h"
#include "engine/base/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/TaskEvent.h"
#include "game/common/Alerts.h"
#include "game/operate/OperateCtl.h"
#include "game/task/TaskCtrl.h"
#include "game/task/TaskRules.h"
#include "game/task/TaskTexts.h"
#include "game/tools/Costs.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

using config::TaskAim;

}  // namespace

void TaskDailyItem::init() {
    _uiPath = "src/data/ui/task/TaskDailyItem";
    on("setSelected", &TaskDailyItem::setSelected);
    on("flyBtnClick", &TaskDailyItem::flyBtnClick);
    on("autoDoCheckBox", &TaskDailyItem::autoDoCheckBox);
}

void TaskDailyItem::openViewCallBack() {
    listen(TaskEvent::TASK_UPDATA_BY_ID, &TaskDailyItem::updataById);
    listen(TaskEvent::TASK_AUTO_CHANGE, &TaskDailyItem::changeCheckBoxState);
    _taskCfg = _param.task;
    if (!_taskCfg) return;
    _taskId = _taskCfg->id;
    _taskValue = _param.progress;
    get<engine::CheckBox>("autoCheckBox").setSelected(TaskCtrl::instance->getAutoFlag() == ringType());
    setBaseData();
}

int TaskDailyItem::ringType() const {
    return static_cast<int>(_taskCfg->type);
}

void TaskDailyItem::setBaseData() {
    setText("taskName", _taskCfg->name);
    image("taskIcon").loadCSprite(kTaskSheet, taskIconOf(_taskCfg->type));
    _needComplateNum = _taskCfg->aim_value;

    const config::TaskRing* ring = config::TaskDailyData.DATA2.find(ringType());
    // The server's number counts rings already done, so the one in hand is one more: with 4 done
    // and a limit of 20 the entry shows 5/20.
    const int today = TaskCtrl::instance->dailyTaskNum(ringType()) + 1;
    setText("taskValue", fmt::format("{}/{}", today, ring ? ring->max : 0));

    const std::string markup =
        _taskCfg->aim_type == TaskAim::Kill ? goalText(*_taskCfg, _taskValue, _needComplateNum) : _taskCfg->desc;
    setText("taskDesc", "");
    _desc = util::Tools::ConvertTextToRichText(get<engine::Text>("taskDesc"), markup).richText;
}

void TaskDailyItem::setTaskData() {
    if (_needComplateNum > 0 && _desc) _desc->reset(goalText(*_taskCfg, _taskValue, _needComplateNum));
}

void TaskDailyItem::updataById(int taskId, int64_t progress) {
    const config::TaskRow* task = config::TaskData.DATA1.find(taskId);
    // Compared by type and not by id, so the next ring task finds this entry, while reports for
    // main tasks and for the other ring drop out.
    if (!task || !_taskCfg || task->type != _taskCfg->type) return;
    // The ring goes on with its next task under the same entry; the goal count stays that of the first.
    _taskCfg = task;
    _taskId = taskId;
    _taskValue = progress;
    setTaskData();
    if (OperateCtl::instance->isHangNoTask()) {
        return engine::logInfo("已经处于长期挂机状态，不主动跑主线TaskDailyItem");
    }
    if (_taskValue >= _needComplateNum) isCompLate();
}

void TaskDailyItem::isCompLate() {
    if (!_taskCfg) return;
    // A talk task is started whatever its count, since it ends at its NPC. A kill task for 10
    // opens the reward window at 10 and is started at 6.
    if (_taskCfg->aim_type != TaskAim::Talk && _taskValue >= _needComplateNum) {
        TaskCtrl::instance->showTaskComplateView(*_taskCfg);
        if (_taskCfg->aim_type == TaskAim::Kill) OperateCtl::instance->stopHang();
        return;
    }
    sys::fire(TaskEvent::TASK_START_BY_ID, _taskId);
}

void TaskDailyItem::autoDoCheckBox() {
    const bool ticked = get<engine::CheckBox>("autoCheckBox").isSelected();
    // Unticking passes no type, which setAutoFlag turns into 1, the main task.
    TaskCtrl::instance->setAutoFlag(ticked ? std::optional(ringType()) : std::nullopt);
    isCompLate();
}

void TaskDailyItem::setSelected() {
    OperateCtl::instance->resetHangTime();
    // Ticked by hand, because changeCheckBoxState can only untick.
    get<engine::CheckBox>("autoCheckBox").setSelected(true);
    TaskCtrl::instance->setAutoFlag(ringType());
    isCompLate();
}

void TaskDailyItem::flyBtnClick() {
    // The flag changes and the task starts only when flyThen runs the callback, which happens at
    // once if the task has no place to land on.
    flyThen([this] { setSelected(); });
}

void TaskDailyItem::changeCheckBoxState() {
    if (_taskCfg && TaskCtrl::instance->getAutoFlag() != ringType()) {
        get<engine::CheckBox>("autoCheckBox").setSelected(false);
    }
}

void TaskDailyItem::btnClickOne() {
    const config::TaskRing* ring = config::TaskDailyData.DATA2.find(ringType());
    if (!ring || ring->loss.empty()) return;
    quickComplete(TaskTexts::kQuickOne, ring->loss.front().num, 0);
}

void TaskDailyItem::btnClickTwo() {
    const config::TaskRing* ring = config::TaskDailyData.DATA2.find(ringType());
    if (!ring || ring->loss.empty()) return;
    // With a limit of 20, 15 rings done and a price of 5, 5 rings are left and cost 25. The lower
    // bound keeps the price from going negative if more rings are done than the limit.
    const int left = std::max(ring->max - TaskCtrl::instance->dailyTaskNum(ringType()), 0);
    quickComplete(TaskTexts::kQuickAll, ring->loss.front().num * left, 1);
}

void TaskDailyItem::quickComplete(int textId, int64_t price, int num) {
    const int type = ringType();
    // The callback copies type, price and number, so the player pays what the alert showed even if
    // the entry has moved on. The balance is tested only on confirming, when it may differ from
    // the one at opening.
    util::Tools::showAlert({.str = config::lang.format(textId, price), .callback = guard([type, price, num] {
                                                                           if (util::Tools::checkDiamond(price))
                                                                               TaskCtrl::instance->quickComplateTask(
                                                                                   type, num);
                                                                       })});
}

}  // namespace game
