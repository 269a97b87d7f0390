#include "game/roleChange/RoleChangeCtrl.h"

#include "engine/base/Log.h"
#include "game/jump/JumpManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<RoleChangeCtrl> kModule("roleChange");
const sys::JumpRegistration kJump(2078, [] { RoleChangeCtrl::instance->openView(); });

}  // namespace

void RoleChangeCtrl::openView() {
    notBuilt("RoleChangeCtrl::openView");
}

}  // namespace game
