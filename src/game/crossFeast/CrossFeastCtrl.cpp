#include "game/crossFeast/CrossFeastCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {

namespace {
const sys::ModuleRegistration<CrossFeastCtrl> kModule("crossFeast");
const FuncOpenRegistration kEntry("fun_open_cross_feast", {});
}  // namespace

int CrossFeastCtrl::getTodayFeastNum() const {
    notBuilt("CrossFeastCtrl::getTodayFeastNum");
    return 0;
}

bool CrossFeastCtrl::checkTableStatus(Int64) const {
    notBuilt("CrossFeastCtrl::checkTableStatus");
    return true;
}

}  // namespace game
