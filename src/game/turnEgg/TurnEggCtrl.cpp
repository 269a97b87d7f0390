#include "game/turnEgg/TurnEggCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<TurnEggCtrl> kModule("turnEgg");

}  // namespace

void TurnEggCtrl::openSuccessView(bool, const proto::U30819&) {
    notBuilt("TurnEggCtrl::openSuccessView");
}

void TurnEggCtrl::openView(bool) {
    notBuilt("TurnEggCtrl::openView");
}

void TurnEggCtrl::setCfg(const proto::U30858&) {
    notBuilt("TurnEggCtrl::setCfg");
}

void TurnEggCtrl::setData(const proto::U30804&) {
    notBuilt("TurnEggCtrl::setData");
}

void TurnEggCtrl::setList(const proto::U30821&) {
    notBuilt("TurnEggCtrl::setList");
}

}  // namespace game
