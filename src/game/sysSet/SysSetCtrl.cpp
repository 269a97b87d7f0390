#include "game/sysSet/SysSetCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<SysSetCtrl> kModule("sysSet");

}  // namespace

bool SysSetCtrl::getAutoShoesStatus() const {
    notBuilt("SysSetCtrl::getAutoShoesStatus");
    return false;
}

}  // namespace game
