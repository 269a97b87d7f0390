/*
 * Carries the champion from request to statue. A scene entry or the end of an activity sends the
 * request, and a short or a full record comes in. Each record's handler sets the flag and the full
 * copy first, then hands the champion to the model, and places the statue last, since that step
 * reads all of these.
 */
#include "game/asura/AsuraCtrl.h"

#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "game/activity/ActivityCtrl.h"
#include "game/activity/ActivityEvent.h"
#include "game/common/ActivityRows.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/StatueCtrl.h"
#include "game/tower/OperateHangTower.h"
#include "game/tower/TowerCtrlOfImpl.h"

namespace game {
namespace {

const sys::ModuleRegistration<AsuraCtrl> kModule("Asura");
const TabHostRegistration<AsuraCtrl> kTabs("AsuraCtrl");
const HangRegistration<OperateHangTower<AsuraCtrl>> kAsuraHang{SceneType::CROSS_TOWER};

}  // namespace

template class TowerCtrlOf<AsuraCtrl, AsuraWire>;

void AsuraCtrl::init() {
    listen(SceneEvent::ENTER_SCENE, &AsuraCtrl::enterScene);
    listen(ActivityEvent::UPDATE_INFO, &AsuraCtrl::activityUpdate);
    registerGameNetCallback(&AsuraCtrl::onLastFirstRole);
    registerGameNetCallback(&AsuraCtrl::on32407);
    registerTowerCallbacks();
}

bool AsuraCtrl::isRunning() const {
    return ActivityCtrl::instance->checkIsOpenByType(config::ACTIVITY::ACT_TYPE_CROSS_TOWER);
}

void AsuraCtrl::onLastFirstRole(const proto::U32401& record) {
    _isNewProto = false;
    // Dropping the full record makes getLastFirstRole() give null; the model gets 0 for the lev
    // and fc that this reply is not read for.
    _fullChampion.reset();
    takeLastFirstRole({record.rid, record.name, 0, 0, record.show_arg});
    placeStatue();
}

void AsuraCtrl::on32407(const proto::U32407& record) {
    _isNewProto = true;
    _fullChampion = record;
    takeLastFirstRole({record.rid, record.name, record.lev, record.fc, record.show_arg});
    placeStatue();
}

void AsuraCtrl::placeStatue() {
    // The rid comes from the model, so takeLastFirstRole() must run before this.
    StatueCtrl::instance->addStatue(STATUE_TYPE::CROSS_TOWER, getModel().getLastFirstRole()->rid,
                                    isNewProto() ? std::optional(getLastFirstRole()) : std::nullopt);
}

void AsuraCtrl::enterScene() {
    sendLastFirstRoleReq();
}

// Asks again once the last activity of the kind has stopped, so the statue shows the run's winner.
void AsuraCtrl::activityUpdate(const std::optional<proto::ActivityStatus>& status) {
    if (!status) return;
    const config::ActivityRow* row = getCFGbyActId(status->act_id);
    if (!row || row->type != config::ACTIVITY::ACT_TYPE_CROSS_TOWER) return;
    // Asks about the whole kind, not this one status: while another activity of the type runs, no
    // request goes out.
    if (!isRunning()) sendLastFirstRoleReq();
}

}  // namespace game
