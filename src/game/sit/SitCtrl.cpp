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

int64_t SitCtrl::getSitTime() const {
    notBuilt("SitCtrl::getSitTime");
    return 0;
}

int64_t SitCtrl::getExp() const {
    notBuilt("SitCtrl::getExp");
    return 0;
}

void SitCtrl::openListView() {
    notBuilt("SitCtrl::openListView");
}

}  // namespace game
