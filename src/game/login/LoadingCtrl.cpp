#include "game/login/LoadingCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<LoadingCtrl> kModule("loading");

}  // namespace

void LoadingCtrl::openView(bool) {
    notBuilt("LoadingCtrl::openView");
}

void LoadingCtrl::setLoadList(LoadList) {
    notBuilt("LoadingCtrl::setLoadList");
}

LoadState LoadingCtrl::loadState() const {
    notBuilt("LoadingCtrl::loadState");
    return {.finished = true};
}

}  // namespace game
