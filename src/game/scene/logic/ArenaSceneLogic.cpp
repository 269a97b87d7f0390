/*
 * Opens the arena's fight view on entry and closes it on leaving the map.
 */
#include "game/scene/logic/ArenaSceneLogic.h"

#include "game/arena/ArenaCtrl.h"

namespace game {

void ArenaSceneLogic::enter(int, int) {
    ArenaCtrl::instance->openFightView();
}

void ArenaSceneLogic::leave() {
    ArenaCtrl::instance->closeFightView();
}

}  // namespace game
