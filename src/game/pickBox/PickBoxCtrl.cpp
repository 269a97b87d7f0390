#include "game/pickBox/PickBoxCtrl.h"

#include <algorithm>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/MapData.h"
#include "data/cfg/PickBoxData.h"
#include "game/GameEvent.h"
#include "game/TaskEvent.h"
#include "game/activity/ActivityCtrl.h"
#include "game/activity/ActivityEvent.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/operate/OperateCtl.h"
#include "game/pickBox/PickBoxEvent.h"
#include "game/pickBox/PickBoxSceneView.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/Gather.h"
#include "game/scene/map/MapCtl.h"
#include "game/task/TaskCtrl.h"

namespace game {
namespace {

const sys::ModuleRegistration<PickBoxCtrl> kModule("pickBox");
// The schedule's reminder and the events' hall lead here. While the event runs, a player off its map is taken to
// where the boxes first come up, and the arrival there asks for the progress; else it is asked at once, and its answer
// opens the panel.
const FuncOpenRegistration kEntry("fun_open_pick_box",
                                  {.openView = [](const Value&) { PickBoxCtrl::instance->goToBoxes(); }});

std::string_view pickBoxRefusal(const config::MonsterRow&) {
    return PickBoxCtrl::instance->isFinished() ? "notice_dig_num" : "";
}

const GatherRegistration kPickBoxGather(ObjeSmallType::PICK_BOX, {.refusal = &pickBoxRefusal});

void setAutoTasks(bool on) {
    TaskCtrl::instance->setAutoDoTask(on);
}

}  // namespace

void PickBoxCtrl::init() {
    registerGameNetCallback(&PickBoxCtrl::syncPickProgress);
    registerGameNetCallback(&PickBoxCtrl::syncPickTime);
    listen(GameEvent::MAIN_UI_IS_OPEN, &PickBoxCtrl::mainUIopen);
    listen(ActivityEvent::UPDATE_INFO, &PickBoxCtrl::updateActivity);
}

bool PickBoxCtrl::checkOpenStatus() {
    return ActivityCtrl::instance->checkIsOpenByType(config::ACTIVITY::ACT_TYPE_PICK_BOX);
}

void PickBoxCtrl::getPickProgress() {
    sendGameNetProto(proto::P30701{});
}

void PickBoxCtrl::goToBoxes() {
    const int eventMap = config::PickBoxData.DATA1.map_id.value;
    const auto& starts = config::PickBoxData.DATA1.box_start.value;
    const auto start = std::ranges::find(starts, eventMap, &config::PickBoxStart::map_id);
    if (!checkOpenStatus() || MapCtl::instance->curId() == eventMap || start == starts.end()) return getPickProgress();
    OperateCtl::instance->doFindWayToScenePos(eventMap, {static_cast<float>(start->x), static_cast<float>(start->y)},
                                              {.useFlyShoes = true});
}

void PickBoxCtrl::getCountDownTime() {
    sendGameNetProto(proto::P30703{});
}

void PickBoxCtrl::showTaskView() {
    Hud::showAllUI();
    sys::fire(TaskEvent::TASK_MAIN_PANEL_SHOW);
}

// On the event's map while it runs, the panel comes with the progress that this asks for. Anywhere else, or once it
// has ended, the panel goes and the tasks run again.
void PickBoxCtrl::mainUIopen() {
    if (!GameState::instance || !GameState::instance->isIn(GameState::State::PLAY) || !MapCtl::instance) return;
    if (MapCtl::instance->curId() == config::PickBoxData.DATA1.map_id.value) {
        if (checkOpenStatus()) {
            setAutoTasks(false);
            getPickProgress();
            getCountDownTime();
            return;
        }
        if (!_isFinished) getPickProgress();
    }
    const PickBoxSceneView* panel = madeView<PickBoxSceneView>();
    if (!panel || panel->isClose()) return;
    view<PickBoxSceneView>().close();
    setAutoTasks(true);
    if (MapCtl::instance->isMapType(config::SceneType::NORMAL)) showTaskView();
}

// An unfinished progress opens the panel wherever the player is: the event's map is not asked again here.
void PickBoxCtrl::syncPickProgress(const proto::U30702& record) {
    _data = record;
    _isFinished = record.num == record.max;
    if (*_isFinished) {
        view<PickBoxSceneView>().close();
        setAutoTasks(true);
        return showTaskView();
    }
    sys::fire(PickBoxEvent::PROGRESS);
    if (shown<PickBoxSceneView>() || view<PickBoxSceneView>().isLoading()) return;
    // The panel takes the left edge's whole height: the chapter line and the small map that stand there go too.
    Hud::hideUI({HudSlot::TaskPanel, HudSlot::GuideTaskPanel, HudSlot::MapPanel});
    view<PickBoxSceneView>().open();
}

void PickBoxCtrl::syncPickTime(const proto::U30704& record) {
    _count_time = record.time;
    sys::fire(PickBoxEvent::TIME);
}

}  // namespace game
