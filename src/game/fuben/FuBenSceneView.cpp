/*
 * Draws the dungeon bar from what `FuBenMainCtrl` holds and from the hooks of the dungeon's
 * `FuBenKind`. The handlers read the controller again rather than the event's payload, so the same
 * functions serve the opening and every later report. Opening subscribes first and then fills,
 * which applies whatever had arrived before the bar stood.
 */
#include "game/fuben/FuBenSceneView.h"

#include "data/cfg/Lang.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneEvent.h"
#include "sys/LayerManager.h"

namespace game {
void FuBenSceneView::init() {
    _uiPath = "src/data/ui/fuben/FubenSceneView";
    setLayer(sys::LayerManager::instance->getMainUILayer());
    _uiOrder = 1;
    on("exitView", &FuBenSceneView::exitView);
}

void FuBenSceneView::openViewCallBack() {
    _room.take();
    listen(FBEvent::FB_UPDATE_FIGHT_INFO, [this](const FubenFightInfo&) { updateFightInfo(); });
    listen(FBEvent::FB_COUNT_DOWN_TIME, [this](const proto::U13503&) { applyCountDown(); });
    listen(FBEvent::FB_REMAINING_TIME, [this](const proto::U13504&) { applyRemainingTime(); });
    listen(SceneEvent::ENTER_SCENE, [] { OperateCtl::instance->doHang(); });
    listen(FBEvent::SYNC_GRADE_INFO, &FuBenSceneView::applyGrade);
    fill();
    // A record known only by its kind keeps id 0, and then no entry is announced.
    if (_fbData && _fbData->id != 0) sys::fire(FBEvent::FB_ENTER, _fbData->id);
}

void FuBenSceneView::closeViewCallBack() {
    _room.give();
    _clock.stop();
    _fbData.reset();
    _infoView = nullptr;
}

void FuBenSceneView::fill() {
    const FubenRecord* record = FuBenMainCtrl::instance->getCurFbData();
    if (!record) return;
    // A copy, so that the phase and exit hooks looked up later are those of the dungeon the bar
    // was filled for.
    _fbData = *record;
    setVisible("stepPanel", false);
    setVisible("fbNameText", true);
    setVisible("Button_1", true);
    setText("fbNameText", "");
    // The timer box stays empty until the dungeon tells a count: the layout's sample time is no time.
    setText("fbTimeText", "");
    fillTitle(*record);

    if (const FuBenKind* kind = FuBenKind::find(record->type); kind && kind->openPanel)
        _infoView = &kind->openPanel(node("infoNode"));
    updateFightInfo();
    applyCountDown();
    // Comes after the countdown: when both are held, the remaining time ends up on the clock and
    // the automatic battle is on.
    applyRemainingTime();
    applyGrade();
}

void FuBenSceneView::fillTitle(const FubenRecord& record) {
    const FuBenKind* kind = FuBenKind::find(record.type);
    if (!kind) return;
    // A title built from the record wins over the kind's fixed one; with neither, the empty text
    // set by `fill` stays.
    if (kind->titleOf) {
        setText("fbNameText", kind->titleOf(record));
    } else if (kind->title != 0) {
        setText("fbNameText", config::lang[kind->title]);
    }
    if (kind->dressBar) kind->dressBar(*this, record);
}

void FuBenSceneView::updateFightInfo() {
    const FubenFightInfo* info = FuBenMainCtrl::instance->getFightData();
    // A panel that loads its own sheets may not be open yet; it takes the held fight itself once
    // it opens.
    if (info && _infoView && _infoView->isPanelOpen()) _infoView->setData(*info);
}

void FuBenSceneView::applyGrade() {
    // Only a panel that shows a grade takes it.
    if (_fbData && _infoView && _infoView->isPanelOpen())
        _infoView->setGradeInfo(FuBenMainCtrl::instance->getMultiGrade());
}

void FuBenSceneView::applyCountDown() {
    const proto::U13503* record = FuBenMainCtrl::instance->getCountDownData();
    if (!record) return;
    // Must run before `_prevType` is overwritten: the kind is told which phase ended, not which
    // begins. The first countdown passes 0.
    if (const FuBenKind* kind = _fbData ? FuBenKind::find(_fbData->type) : nullptr; kind && kind->phaseEnded)
        kind->phaseEnded(_prevType);
    _prevType = record->type;
    _clock.stop();
    OperateCtl::instance->stopHang();
    _clock.countStage(*record);
}

void FuBenSceneView::applyRemainingTime() {
    const proto::U13504* record = FuBenMainCtrl::instance->getRemainingData();
    if (!record) return;
    _clock.stop();
    OperateCtl::instance->doHang();
    _clock.countRemaining(*record);
}

void FuBenSceneView::exitView() {
    askToConfirm(CommonTexts::kLeaveDungeon, guard([this] {
                     const FuBenKind* kind = _fbData ? FuBenKind::find(_fbData->type) : nullptr;
                     // A kind's own way out replaces both steps below: the experience dungeon only
                     // asks for its settlement, and this leaves the bar open.
                     if (kind && kind->exitBar) return kind->exitBar();
                     FuBenMainCtrl::instance->exitFuben();
                     close();
                 }));
}

}  // namespace game
