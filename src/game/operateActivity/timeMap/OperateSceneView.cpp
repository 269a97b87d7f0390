/*
 * Shows the state of the limited-time map that the model holds. Opening registers the listener and
 * then asks the server, and the answer comes back through syncMapViewInfo, which hands the state
 * to the information panel, resumes automatic battle and chooses between the banner and the wave
 * watch. The watch compares the wave's time with the server clock at each step and ends by showing
 * the banner, which a second timer hides again.
 */
#include "game/operateActivity/timeMap/OperateSceneView.h"

#include "data/cfg/Lang.h"
#include "game/common/LeaveScene.h"
#include "game/operate/OperateCtl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/timeMap/OperateTimeMapCtrl.h"
#include "game/operateActivity/timeMap/ShenShouValleyInfoView.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"

namespace game {
namespace {

/// The map's title.
constexpr int kTitle = 3609;
/// The watch announces the wave once this little is left.
constexpr int64_t kAnnounceSeconds = 1;

}  // namespace

void OperateSceneView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateMapSceneView";
    // Over the scene with the HUD, under the windows.
    setLayer(sys::LayerManager::instance->getMainUILayer());
    _uiOrder = 1;
    on("exitView", &OperateSceneView::exitView);
}

ShenShouValleyInfoView& OperateSceneView::infoPanel() const {
    return nested<ShenShouValleyInfoView>("infoNode");
}

void OperateSceneView::openViewCallBack() {
    setText("fbNameText", config::lang[kTitle]);
    setVisible("newMonsterImg", false);
    listen(OperateActivityEvent::SYNC_MAP_VIEW_INFO, &OperateSceneView::syncMapViewInfo);
    // Each arrival asks afresh; the answer, and every state the server sends later, comes as the event.
    OperateTimeMapCtrl::instance->getMapViewInfo();
}

void OperateSceneView::closeViewCallBack() {
    _monFlushTimeId.reset();
    _bannerTimeId.reset();
}

void OperateSceneView::syncMapViewInfo() {
    const std::optional<proto::U30813>& held = OperateActivityCtrl::instance->model().getMapViewInfoData();
    if (!held) return;
    // A copy, so the steps below work on one state even if the model's is replaced meanwhile.
    const proto::U30813 state = *held;
    infoPanel().setData(state);
    // Also after the player has stopped it, as by walking.
    if (!OperateCtl::instance->isHang()) OperateCtl::instance->doHang();
    if (state.type == proto::U30813::kWaveOn && state.mon == 0) showBanner();
    if (state.type == proto::U30813::kWaiting) watchWave(state.time);
}

void OperateSceneView::watchWave(uint32_t waveTime) {
    removeFlushTimerId();
    // The signed 64-bit difference goes below zero for a past time: wave time 100 at server time
    // 105 gives -5, and no watch starts.
    if (static_cast<int64_t>(waveTime) - sys::Time::instance->getServerTime() <= 0) return;
    _monFlushTimeId = addTimer(
        kWatchMs,
        [this, waveTime] {
            // For wave time 100, a step at 98 leaves 2 seconds and returns; a step at 99 leaves 1,
            // ends the watch and shows the banner.
            if (static_cast<int64_t>(waveTime) - sys::Time::instance->getServerTime() > kAnnounceSeconds) return;
            removeFlushTimerId();
            showBanner();
        },
        sys::kRepeat);
}

void OperateSceneView::removeFlushTimerId() {
    // The id is emptied as it is read, so a second call finds nothing to remove.
    if (const std::optional<sys::TimerId> watch = std::exchange(_monFlushTimeId, std::nullopt)) removeTimer(*watch);
}

void OperateSceneView::showBanner() {
    setVisible("newMonsterImg", true);
    if (_bannerTimeId) removeTimer(*_bannerTimeId);
    _bannerTimeId = addTimer(kBannerMs, [this] {
        _bannerTimeId.reset();
        setVisible("newMonsterImg", false);
    });
}

void OperateSceneView::exitView() {
    leaveActivityScene();
    close();
}

}  // namespace game
