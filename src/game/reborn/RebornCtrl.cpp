#include "game/reborn/RebornCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<RebornCtrl> kModule("reborn");

}  // namespace

void RebornCtrl::openView() {
    notBuilt("RebornCtrl::openView");
}

}  // namespace game
