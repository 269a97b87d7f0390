#include "game/fuben/FuBenMainCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<FuBenMainCtrl> kModule("fuben");

}  // namespace

const config::DungeonRow* FuBenMainCtrl::getBaseDataById(int) const {
    notBuilt("FuBenMainCtrl::getBaseDataById");
    return nullptr;
}

void FuBenMainCtrl::enterFuben(const config::DungeonRow&, bool) {
    notBuilt("FuBenMainCtrl::enterFuben");
}

}  // namespace game
