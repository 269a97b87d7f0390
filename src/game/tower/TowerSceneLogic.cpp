/*
 * Opens the tower's panel on entering the scene, and on leaving closes it and stops the automatic
 * battle. In between, doHang runs on the scene's enter event and whenever the role has stood for
 * ten seconds.
 */
#include "game/tower/TowerSceneLogic.h"

#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/SceneLogic.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/tower/TowerCtrl.h"

namespace game {

namespace {

constexpr int kIdleMs = 10'000;

const SceneLogicRegistration<TowerSceneLogic> kTowerSceneLogic{config::SceneType::TOWER};

}  // namespace

void TowerSceneLogic::enter(int mapId, int preMapId) {
    CommonSceneLogic::enter(mapId, preMapId);
    listen(RoleStatusEvent::RoleStatusChange, &TowerSceneLogic::roleStatusChange);
    listen(SceneEvent::ENTER_SCENE, &doHang);
    openPanel();
}

void TowerSceneLogic::leave() {
    CommonSceneLogic::leave();
    closePanel();
    LivethingCtl::instance->cleanSelectTar();
    OperateCtl::instance->stopHang();
}

void TowerSceneLogic::roleStatusChange(LtStateType state) {
    // Removed at every change, so only an unbroken stand counts: after 6 seconds of standing and a
    // step, the ten seconds begin anew.
    removeTimer(&TowerSceneLogic::onStoodIdle);
    if (state == LtStateType::STAND) addTimer(kIdleMs, &TowerSceneLogic::onStoodIdle);
}

void TowerSceneLogic::openPanel() {
    TowerCtrl::instance->openTowerScene();
}

void TowerSceneLogic::closePanel() {
    TowerCtrl::instance->closeTowerScene();
}

}  // namespace game
