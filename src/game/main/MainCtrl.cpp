#include "game/main/MainCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<MainCtrl> kModule("main");

}  // namespace

GatherBar* MainCtrl::getGatherBar() const {
    notBuilt("MainCtrl::getGatherBar");
    return nullptr;
}

bool MainCtrl::isMainViewOpen() const {
    notBuilt("MainCtrl::isMainViewOpen");
    return false;
}

void MainCtrl::setLockView(bool) {
    notBuilt("MainCtrl::setLockView");
}

void MainCtrl::hideUI(std::span<const int>) {
    notBuilt("MainCtrl::hideUI");
}

void MainCtrl::showAllUI() {
    notBuilt("MainCtrl::showAllUI");
}

void MainCtrl::setConcealItems(ConcealType, bool, bool) {
    notBuilt("MainCtrl::setConcealItems");
}

void MainCtrl::updateHangEff() {
    notBuilt("MainCtrl::updateHangEff");
}

void MainCtrl::flyBindGold(engine::Node&, engine::Node&) {
    notBuilt("MainCtrl::flyBindGold");
}

}  // namespace game
