#include "game/interface/InterfaceCtrl.h"

#include "engine/base/Log.h"
#include "game/exterior/ExteriorCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<InterfaceCtrl> kModule("interface");
const FuncOpenRegistration kEntry("fun_open_role", {});

}  // namespace

void InterfaceCtrl::init() {
    scope().own(sys::makeModule<ExteriorCtrl>());
}

void InterfaceCtrl::initView() {
    notBuilt("InterfaceCtrl::initView");
}

void InterfaceCtrl::showView(int) {
    notBuilt("InterfaceCtrl::showView");
}

}  // namespace game
