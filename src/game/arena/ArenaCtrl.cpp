#include "game/arena/ArenaCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<ArenaCtrl> kModule("arena");

}  // namespace

void ArenaCtrl::openFightView() {
    notBuilt("ArenaCtrl::openFightView");
}

void ArenaCtrl::closeFightView() {
    notBuilt("ArenaCtrl::closeFightView");
}

}  // namespace game
