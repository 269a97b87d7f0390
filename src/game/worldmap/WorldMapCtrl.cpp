#include "game/worldmap/WorldMapCtrl.h"

#include "engine/base/Log.h"

namespace game {

namespace {
const sys::ModuleRegistration<WorldMapCtrl> kModule("worldmap");
}

void WorldMapCtrl::closeView() {
    notBuilt("WorldMapCtrl::closeView");
}

void WorldMapCtrl::openView() {
    notBuilt("WorldMapCtrl::openView");
}

}  // namespace game
