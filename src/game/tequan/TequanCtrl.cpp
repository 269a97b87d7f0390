#include "game/tequan/TequanCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<TequanCtrl> kModule("tequan");

}  // namespace

void TequanCtrl::openView() {
    notBuilt("TequanCtrl::openView");
}

}  // namespace game
