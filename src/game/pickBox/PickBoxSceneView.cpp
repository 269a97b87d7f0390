/*
 * Shows the box event's progress, rewards and two countdowns, and slides in and out at its
 * buttons. The events only say that something changed: their handlers read the value again from
 * PickBoxCtrl. Opening runs the same handlers once by hand, so that what the controller already
 * holds appears without waiting for an event. The event's end time and the rewards are read only
 * at opening.
 */
#include "game/pickBox/PickBoxSceneView.h"

#include <fmt/format.h>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/PickBoxData.h"
#include "game/activity/ActivityCtrl.h"
#include "game/common/RewardCells.h"
#include "game/pickBox/PickBoxCtrl.h"
#include "game/pickBox/PickBoxEvent.h"
#include "game/task/TaskCtrl.h"

namespace game {
namespace {

constexpr CellBand kRewardBand{.x = 39, .width = 200, .gap = 14, .scale = 0.7f};

}  // namespace

void PickBoxSceneView::init() {
    SceneEventPanel::init();
    _uiPath = "src/data/ui/pickBox/PickBoxSceneView";
    on("showInfo", &PickBoxSceneView::showInfo);
    on("hideInfo", &PickBoxSceneView::hideInfo);
}

void PickBoxSceneView::openViewCallBack() {
    engine::Node& panel = node("infoPanel");
    // The panel's position in the layout is taken as its slid-in place, so it must be read before
    // any slide moves the panel.
    _slide.attach(panel, {.seconds = 0.1,
                          .shownAt = panel.getPosition(),
                          .showButton = engine::Handle<engine::Node>(node("showBtn")),
                          .hideButton = engine::Handle<engine::Node>(node("hideBtn"))});
    setData();
    setTime();
    updataProcess();
    listen(PickBoxEvent::PROGRESS, &PickBoxSceneView::updataProcess);
    listen(PickBoxEvent::TIME, &PickBoxSceneView::setTime);
}

void PickBoxSceneView::closeViewCallBack() {
    removeActTimer();
    removeFlushTimer();
}

// Without a record of the running event neither the time left nor the rewards are drawn, and only the controller
// closes the panel.
void PickBoxSceneView::setData() {
    const proto::ActivityStatus* activity =
        ActivityCtrl::instance->getActivityDataByType(config::ACTIVITY::ACT_TYPE_PICK_BOX);
    if (!activity) return;
    removeActTimer();
    // When the event's time runs out, the panel itself turns the automatic tasks on and brings the
    // task list back before it closes, since closeViewCallBack only stops the timers.
    _actTime.toServerTime(activity->end_ts, util::Countdown::clockInto(text("timeText")), guard([this] {
                              TaskCtrl::instance->setAutoDoTask(true);
                              PickBoxCtrl::showTaskView();
                              close();
                          }));
    const config::PickBoxTables::Entries& entries = config::PickBoxData.DATA1;
    showRewardCells(*this, entries.box_gain.value, {.prefix = "box_item_", .band = kRewardBand});
    showRewardCells(*this, entries.total_gain.value, {.prefix = "target_item_", .band = kRewardBand});
}

void PickBoxSceneView::updataProcess() {
    const std::optional<proto::U30702>& progress = PickBoxCtrl::instance->getData();
    // With 3 boxes picked of 10 this reads "3/10"; before the first progress the text stays as it
    // was.
    if (progress) setText("processText", fmt::format("{}/{}", progress->num, progress->max));
}

// A time already past hides the plate at the first tick.
void PickBoxSceneView::setTime() {
    const int64_t end = PickBoxCtrl::instance->getCountTime();
    // The old countdown stops before the new time is judged; otherwise a time of 0 would hide the
    // plate while the old count kept running behind it.
    removeFlushTimer();
    engine::Node& plate = node("timeImg");
    if (end <= 0) return plate.setVisible(false);
    plate.setVisible(true);
    _flushTime.toServerTime(
        end, [this](int64_t left) { setText("secNum", fmt::format("{}", left)); },
        guard([this] { setVisible("timeImg", false); }));
}

}  // namespace game
