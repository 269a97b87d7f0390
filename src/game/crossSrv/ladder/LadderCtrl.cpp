#include "game/crossSrv/ladder/LadderCtrl.h"

#include "engine/base/Log.h"

namespace game {

namespace {
const sys::ModuleRegistration<LadderCtrl> kModule("ladder");
}

bool LadderCtrl::getSenceLockStatus() const {
    notBuilt("LadderCtrl::getSenceLockStatus");
    return false;
}

}  // namespace game
