#include "game/sit/SitCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<SitCtrl> kModule("sit");

}  // namespace

void SitCtrl::doSit() {
    notBuilt("SitCtrl::doSit");
}

void SitCtrl::doDouble(Int64) {
    notBuilt("SitCtrl::doDouble");
}

}  // namespace game
