#include "game/vip/VipCtrl.h"

#include "engine/base/Log.h"
#include "game/main/MainEvent.h"

namespace game {
namespace {

const sys::ModuleRegistration<VipCtrl> kModule("vip");

}  // namespace

bool VipCtrl::checkRedPoint() {
    // The levels' gifts and their claims come with the VIP screen; until then no gift waits.
    const bool waiting = false;
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string("fun_open_charge"), waiting);
    return waiting;
}

void VipCtrl::openView() {
    notBuilt("VipCtrl::openView");
}

void VipCtrl::closeView() {
    notBuilt("VipCtrl::closeView");
}

}  // namespace game
