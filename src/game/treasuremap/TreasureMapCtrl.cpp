#include "game/treasuremap/TreasureMapCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {

namespace {
const sys::ModuleRegistration<TreasureMapCtrl> kModule("treasuremap");
const FuncOpenRegistration kEntry("fun_open_dig", {.button = FuncButton::Fixed});
}  // namespace

int TreasureMapCtrl::getMonDigNum(int) const {
    notBuilt("TreasureMapCtrl::getMonDigNum");
    return 10;
}

void TreasureMapCtrl::openView() {
    notBuilt("TreasureMapCtrl::openView");
}

}  // namespace game
