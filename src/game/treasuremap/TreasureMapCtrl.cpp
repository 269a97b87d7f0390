#include "game/treasuremap/TreasureMapCtrl.h"

#include "engine/base/Log.h"

namespace game {

namespace {
const sys::ModuleRegistration<TreasureMapCtrl> kModule("treasuremap");
}

int TreasureMapCtrl::getMonDigNum(int) const {
    notBuilt("TreasureMapCtrl::getMonDigNum");
    return 10;
}

void TreasureMapCtrl::openView() {
    notBuilt("TreasureMapCtrl::openView");
}

}  // namespace game
