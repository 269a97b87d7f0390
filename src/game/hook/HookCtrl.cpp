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

std::optional<HookShowInfo> HookCtrl::getShowTempInfo() const {
    notBuilt("HookCtrl::getShowTempInfo");
    return std::nullopt;
}

bool HookCtrl::checkRewardGetStatus() const {
    notBuilt("HookCtrl::checkRewardGetStatus");
    return false;
}

bool HookCtrl::hasAward() const {
    notBuilt("HookCtrl::hasAward");
    return false;
}

std::string HookCtrl::getTypeName(int) const {
    notBuilt("HookCtrl::getTypeName");
    return {};
}

std::vector<HookPlace> HookCtrl::getAvailableKillPos(int) const {
    notBuilt("HookCtrl::getAvailableKillPos");
    return {};
}

}  // namespace game
