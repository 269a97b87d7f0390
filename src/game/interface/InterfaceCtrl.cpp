#include "game/interface/InterfaceCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<InterfaceCtrl> kModule("interface");

}  // namespace

void InterfaceCtrl::initView() {
    notBuilt("InterfaceCtrl::initView");
}

}  // namespace game
