#include "game/tower/TowerCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<TowerCtrl> kModule("tower");

}  // namespace

void TowerCtrl::openTowerScene() {
    notBuilt("TowerCtrl::openTowerScene");
}

void TowerCtrl::closeTowerScene() {
    notBuilt("TowerCtrl::closeTowerScene");
}

}  // namespace game
