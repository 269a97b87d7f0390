#include "game/doubleSteed/DoubleSteedCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<DoubleSteedCtrl> kModule("DoubleSteed");

}  // namespace

void DoubleSteedCtrl::alertDoubleSteed() {
    notBuilt("DoubleSteedCtrl::alertDoubleSteed");
}

void DoubleSteedCtrl::acceptDoubleSteed(Int64, bool) {
    notBuilt("DoubleSteedCtrl::acceptDoubleSteed");
}

}  // namespace game
