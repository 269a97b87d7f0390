#include "game/arena/ArenaCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<ArenaCtrl> kModule("arena");
const FuncOpenRegistration kEntry("fun_open_battle",
                                  {.button = FuncButton::Rows, .tab = "BattleArena", .hasTabDots = true});

}  // namespace

void ArenaCtrl::openFightView() {
    notBuilt("ArenaCtrl::openFightView");
}

void ArenaCtrl::closeFightView() {
    notBuilt("ArenaCtrl::closeFightView");
}

}  // namespace game
