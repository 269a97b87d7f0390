#include "game/tequan/TequanCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<TequanCtrl> kModule("tequan");

}  // namespace

void TequanCtrl::openView() {
    notBuilt("TequanCtrl::openView");
}

bool TequanCtrl::getTequanStatus() const {
    notBuilt("TequanCtrl::getTequanStatus");
    return false;
}

}  // namespace game
