#include "game/conceal/ConcealCtrl.h"

#include "engine/base/Log.h"

namespace game {

namespace {
const sys::ModuleRegistration<ConcealCtrl> kModule("conceal");
}

bool ConcealCtrl::isConcealSceneEff() const {
    notBuilt("ConcealCtrl::isConcealSceneEff");
    return false;
}

}  // namespace game
