#include "game/asura/AsuraCtrl.h"

#include "data/proto/proto_324.h"
#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<AsuraCtrl> kModule("Asura");

}  // namespace

bool AsuraCtrl::getIsFall() const {
    notBuilt("AsuraCtrl::getIsFall");
    return false;
}

bool AsuraCtrl::isNewProto() const {
    notBuilt("AsuraCtrl::isNewProto");
    return false;
}

const proto::U17302* AsuraCtrl::getLastFirstRole() const {
    notBuilt("AsuraCtrl::getLastFirstRole");
    return nullptr;
}

void AsuraCtrl::openTowerScene() {
    notBuilt("AsuraCtrl::openTowerScene");
}

void AsuraCtrl::closeTowerScene() {
    notBuilt("AsuraCtrl::closeTowerScene");
}

void AsuraCtrl::init() {
    registerGameNetCallback<proto::U32403>([this](const proto::U32403& info) {
        _model.setTowerInfo({info.cell, info.cell_max});
    });
}

}  // namespace game
