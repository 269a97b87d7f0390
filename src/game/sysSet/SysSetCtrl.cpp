#include "game/sysSet/SysSetCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<SysSetCtrl> kModule("sysSet");
const FuncOpenRegistration kEntry("fun_open_setting", {.button = FuncButton::Menu});

}  // namespace

bool SysSetCtrl::getAutoShoesStatus() const {
    notBuilt("SysSetCtrl::getAutoShoesStatus");
    return false;
}

}  // namespace game
