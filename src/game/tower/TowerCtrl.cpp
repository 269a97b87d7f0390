/*
 * Registers the tower's controller, tab host and automatic battle, and adds what the shared
 * template leaves to this twin.
 */
#include "game/tower/TowerCtrl.h"

#include "data/cfg/ActivityConst.h"
#include "game/activity/ActivityCtrl.h"
#include "game/tower/OperateHangTower.h"
#include "game/tower/TowerCtrlOfImpl.h"

namespace game {
namespace {

const sys::ModuleRegistration<TowerCtrl> kModule("tower");
const TabHostRegistration<TowerCtrl> kTabs("TowerCtrl");
const HangRegistration<OperateHangTower<TowerCtrl>> kTowerHang{SceneType::TOWER};

}  // namespace

// Instantiates the template's members here, so sources that see only their declarations can link
// to them.
template class TowerCtrlOf<TowerCtrl, TowerWire>;

void TowerCtrl::init() {
    registerTowerCallbacks();
    // Registered apart because TowerWire names no type for this record.
    registerGameNetCallback(&TowerCtrl::onLastFirstRole);
}

// The base class's canEnter() calls this through a cast to the twin's type.
bool TowerCtrl::isRunning() const {
    return ActivityCtrl::instance->checkIsOpen(config::ACTIVITY::ACT_ID_TOWER);
}

void TowerCtrl::onLastFirstRole(const proto::U20501& record) {
    takeLastFirstRole({record.rid, record.name, record.lev, record.fc, record.show_arg});
}

}  // namespace game
