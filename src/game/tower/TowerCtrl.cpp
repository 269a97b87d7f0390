#include "game/tower/TowerCtrl.h"

#include "data/proto/proto_205.h"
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

void TowerCtrl::init() {
    registerGameNetCallback<proto::U20503>([this](const proto::U20503& info) {
        _model.setTowerInfo({info.cell, info.cell_max});
    });
}

}  // namespace game
