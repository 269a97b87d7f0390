#include "game/crossFeast/CrossFeastCtrl.h"

#include "engine/base/Log.h"

namespace game {

namespace {
const sys::ModuleRegistration<CrossFeastCtrl> kModule("crossFeast");
}

int CrossFeastCtrl::getTodayFeastNum() const {
    notBuilt("CrossFeastCtrl::getTodayFeastNum");
    return 0;
}

bool CrossFeastCtrl::checkTableStatus(Int64) const {
    notBuilt("CrossFeastCtrl::checkTableStatus");
    return true;
}

}  // namespace game
