/*
 * Shows a finished task's text and rewards and hands the task in through one path: the button and
 * both kinds of countdown end in btnClickOne. A derived window calls openViewCallBack first and
 * then starts the countdown of its choice. The close button calls close() directly, so nothing is
 * submitted.
 */
#include "game/task/TaskRewardWindow.h"

#include "data/cfg/Lang.h"
#include "data/cfg/TaskData.h"
#include "engine/ui/Text.h"
#include "game/common/RewardRow.h"
#include "game/task/TaskCtrl.h"
#include "game/task/TaskTexts.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr float kCellGap = 14;  // cells of 56 stand 70 apart

}  // namespace

void TaskRewardWindow::init() {
    _uiPath = "src/data/ui/task/TaskMainComplateUI";
    _uiOrder = kOrder;
    on("btnClickOne", &TaskRewardWindow::btnClickOne);
    on("btnCloseOnClick", [this] { close(); });
}

void TaskRewardWindow::openViewCallBack() {
    _taskCfg = _param;
    // A window opened without a task closes at once, before anything reads the row. Derived
    // windows must test isOpen() after this call.
    if (!_taskCfg) return close();
    updateItem();
    util::Tools::ConvertTextToRichText(get<engine::Text>("taskDesc"), _taskCfg->desc, true);
    tintForReview("bg");
}

void TaskRewardWindow::updateItem() {
    // The cells stand at 0.7, where their counts would be too small to read.
    showRewards(node("itemNode"), _taskCfg->gains,
                {.align = RewardRowStyle::Align::Center, .gap = kCellGap, .fullSizeCounts = true});
}

void TaskRewardWindow::startCountdown(int64_t endTime) {
    _countdown.toServerTime(
        endTime, [this](int64_t left) { showLeft(left); }, [this] { btnClickOne(); });
}

void TaskRewardWindow::startSteps(int steps, int frames) {
    _countdown.fromSeconds(
        steps, [this](int64_t left) { showLeft(left); }, [this] { btnClickOne(); }, {.stepFrames = frames});
}

void TaskRewardWindow::showLeft(int64_t left) {
    setText("title_0_0_0", config::lang.format(TaskTexts::kRewardCountdown, left));
}

void TaskRewardWindow::btnClickOne() {
    // The submit goes out while the window still holds its task; closing comes last.
    if (_taskCfg) TaskCtrl::instance->submitTask(_taskCfg->id);
    close();
}

}  // namespace game
