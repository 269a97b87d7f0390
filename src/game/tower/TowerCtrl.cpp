#include "game/tower/TowerCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<TowerCtrl> kModule("tower");

}  // namespace

bool TowerCtrl::getIsFall() const {
    notBuilt("TowerCtrl::getIsFall");
    return false;
}

void TowerCtrl::openTowerScene() {
    notBuilt("TowerCtrl::openTowerScene");
}

void TowerCtrl::closeTowerScene() {
    notBuilt("TowerCtrl::closeTowerScene");
}

}  // namespace game
