/*
 * Ties the fight view to the scene type ARENA: a static registration makes the link, entering
 * opens the view, leaving closes it.
 */
#include "game/arena/ArenaSceneLogic.h"

#include "game/arena/ArenaCtrl.h"
#include "game/scene/SceneLogic.h"

namespace game {

namespace {

const SceneLogicRegistration<ArenaSceneLogic> kArenaSceneLogic{config::SceneType::ARENA};

}  // namespace

void ArenaSceneLogic::enter(int, int) {
    ArenaCtrl::instance->openFightView();
}

void ArenaSceneLogic::leave() {
    ArenaCtrl::instance->closeFightView();
}

}  // namespace game
