#include "game/hook/HookCtrl.h"

#include "engine/base/Log.h"
#include "game/jump/JumpManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<HookCtrl> kModule("hookCtrl");
const sys::JumpRegistration kJump(2053, [] { HookCtrl::instance->showSetView(); });

}  // namespace

void HookCtrl::showSetView() {
    notBuilt("HookCtrl::showSetView");
}

int64_t HookCtrl::getTime() const {
    notBuilt("HookCtrl::getTime");
    return 0;
}

}  // namespace game
