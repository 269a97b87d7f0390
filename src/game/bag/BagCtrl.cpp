#include "game/bag/BagCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<BagCtrl> kModule("bag");

}  // namespace

int64_t BagCtrl::getItemNum(int) const {
    notBuilt("BagCtrl::getItemNum");
    return 0;
}

}  // namespace game
