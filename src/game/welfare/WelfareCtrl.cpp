#include "game/welfare/WelfareCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<WelfareCtrl> kModule("welfare");

}  // namespace

void WelfareCtrl::initData() {
    notBuilt("WelfareCtrl::initData");
}

}  // namespace game
