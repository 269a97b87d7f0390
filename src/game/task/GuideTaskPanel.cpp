/*
 * Drives the panel that follows the current main task: chapter title, chapter progress, and a
 * description with either the task's count or the level it still needs. It opens hidden; show()
 * reveals it and starts listening to task and scene events, and hide() or closing stops that.
 * updateData() chooses the task and draws everything, while progress events redraw only the
 * description. Separately, `_part` records which part the paint view is to open with.
 */
#include "game/task/GuideTaskPanel.h"

#include <cmath>

#include "data/cfg/Lang.h"
#include "data/cfg/TaskData.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/TaskEvent.h"
#include "game/guide/GuideCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/task/TaskCtrl.h"
#include "game/task/TaskRules.h"
#include "game/task/TaskTexts.h"
#include "util/tools/Levels.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

// Null when the table has no such task, so callers have to check.
const config::TaskRow* taskOf(int taskId) {
    return config::TaskData.DATA1.find(taskId);
}

}  // namespace

void GuideTaskPanel::init() {
    _uiPath = "src/data/ui/main/GuideTaskUI";
    on("onDescClick", &GuideTaskPanel::onDescClick);
    on("onShoesClick", &GuideTaskPanel::onShoesClick);
    on("onShowPaint", &GuideTaskPanel::onShowPaint);
}

void GuideTaskPanel::openViewCallBack() {
    root().setVisible(false);
    // From here on the description is the rich text in `_desc`, which updateRichDesc refills.
    _desc = util::Tools::ConvertTextToRichText(get<engine::Text>("taskDesc"), "").richText;
}

void GuideTaskPanel::closeViewCallBack() {
    _shown.end();
    _isShow = false;
    _curTaskId = 0;
    _taskCfg = nullptr;
    _desc = {};
}

void GuideTaskPanel::show() {
    if (!isOpen()) return;
    root().setVisible(true);
    // Ends earlier subscriptions first, so that showing the panel twice does not handle each event
    // twice.
    _shown.end();
    _shown.listen(TaskEvent::TASK_UPDATA_BY_ID,
                  [this](int taskId, int64_t progress) { refreshTask(taskId, progress); });
    _shown.listen(SceneEvent::ENTER_SCENE, [this](bool isFirst) {
        if (isFirst) setPartsFromMainTask();
    });
    setPartsFromMainTask();
    _isShow = true;
}

void GuideTaskPanel::hide() {
    if (!isOpen()) return;
    _shown.end();
    root().setVisible(false);
    _isShow = false;
}

void GuideTaskPanel::setPartsFromMainTask() {
    const config::TaskRow* task = taskOf(TaskCtrl::instance->mainTaskId());
    // A main task in chapter 3 gives part 2, the chapter before it; no task or no plot gives 0.
    _part = task && task->polt ? task->polt->chapter - 1 : 0;
}

void GuideTaskPanel::updateData() {
    if (!isOpen()) return;
    _curTaskId = TaskCtrl::instance->mainTaskId();
    _taskCfg = taskOf(_curTaskId);
    if (!_taskCfg || !_taskCfg->polt) return;
    TaskCtrl::instance->selectAutoTask();
    // Checked again because closing the panel during selectAutoTask clears `_taskCfg`, which is
    // dereferenced next.
    if (!isOpen() || !_taskCfg) return;

    const config::TaskRow::Plot& plot = *_taskCfg->polt;
    const config::TaskTables::Chapter* chapter = config::TaskData.polt.find(plot.chapter);
    setText("title", chapter ? chapter->name : "");
    // Counts the steps before the current one, rounded up: step 1 shows 0, and step 2 of 7 gives
    // 100 / 7 = 14.3, shown as 15. A missing chapter or a maximum of 0 gives 0 instead of a
    // division by zero.
    const double done = chapter && chapter->max > 0 ? std::ceil((plot.step - 1) * 100.0 / chapter->max) : 0;
    get<engine::LoadingBar>("bar").setPercent(done);
    // Redrawn at every level, often by the very kill that counts: the count is the one the task has reached.
    updateRichDesc(TaskCtrl::instance->progressOf(_curTaskId));
}

void GuideTaskPanel::updateRichDesc(std::optional<int64_t> progress) {
    if (!_taskCfg || !_desc) return;
    const int lev = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
    // Locked only while the task's level is above the role's: a level 50 task is locked at 49 and
    // open at 50. The flag is kept for onDescClick, so that a click acts on what the text last
    // said.
    _isBreakMain = _taskCfg->level > lev;
    if (_isBreakMain) {
        _desc->reset(config::lang.format(TaskTexts::kLevelLock, util::Tools::convertStepLev(_taskCfg->level)));
        return;
    }
    _desc->reset(
        fmt::format("{}<font color='#8FFE00'>({}/{})</font>", _taskCfg->desc, progress.value_or(0), goalOf(*_taskCfg)));
}

void GuideTaskPanel::refreshTask(int taskId, int64_t progress) {
    // Progress of other tasks arrives through the same event and is ignored.
    if (taskId != _curTaskId || !_taskCfg) return;
    TaskCtrl::instance->checkProgress(_curTaskId, taskId, progress);
    updateRichDesc(progress);
}

void GuideTaskPanel::onDescClick() {
    SceneCtl::instance->unLock();
    if (_isBreakMain) return sys::JumpManager::jumpToView({.kind = config::Jump::kTab, .id = kLevelUpJump});
    TaskCtrl::instance->selectAutoTask();
}

void GuideTaskPanel::onShoesClick() {
    if (!_taskCfg || _taskCfg->aim_pos.empty()) return;
    // The id is captured by value, so the callback names the task that was clicked even if
    // `_curTaskId` has changed since.
    SceneCtl::instance->sendFlyShoes(_taskCfg->aim_map, _taskCfg->aim_pos.front(),
                                     [id = _curTaskId] { sys::fire(TaskEvent::TASK_START_BY_ID, id); });
}

// Sets the part from a given task. A part named in the plot wins and opens the paint view at once.
void GuideTaskPanel::updatePaintView(int taskId) {
    if (taskId == 0) return;
    _comTaskId = taskId;
    const config::TaskRow* task = taskOf(taskId);
    if (!task || !task->polt) {
        _part = 0;
        return;
    }
    const config::TaskRow::Plot& plot = *task->polt;
    if (plot.part) {
        _part = *plot.part;
        GuideCtrl::instance->openPaintView({.isShow = true, .part = _part});
        return;
    }
    const config::TaskTables::Chapter* chapter = config::TaskData.polt.find(plot.chapter);
    // Without a named part, the current chapter counts only from its last step: in chapter 3 of 8
    // steps, step 5 gives 2 and step 8 gives 3. A chapter missing from the table counts as
    // reached.
    _part = chapter && plot.step < chapter->max ? plot.chapter - 1 : plot.chapter;
}

void GuideTaskPanel::onShowPaint() {
    // With part 0 there is no part to name, so the view gets its default parameters.
    GuideCtrl::instance->openPaintView(_part > 0 ? PaintViewParam{.isShow = false, .part = _part} : PaintViewParam{});
}

}  // namespace game
