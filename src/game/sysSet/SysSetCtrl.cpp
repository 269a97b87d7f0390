#include "game/sysSet/SysSetCtrl.h"

#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<SysSetCtrl> kModule("sysSet");
const FuncOpenRegistration kEntry("fun_open_setting", {.button = FuncButton::Menu});

constexpr std::string_view kStrangerChatKey = "strangerChatStatus";

}  // namespace

bool SysSetCtrl::getAutoShoesStatus() const {
    notBuilt("SysSetCtrl::getAutoShoesStatus");
    return false;
}

bool SysSetCtrl::getStrangerChatStatus() const {
    return engine::UserDefault::instance->getBoolForKey(kStrangerChatKey, true);
}

}  // namespace game
