#include "game/guild/box/GuildBoxCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<GuildBoxCtrl> kModule("guildBoxCtrl");

}  // namespace

void GuildBoxCtrl::cleanSceneView() {
    notBuilt("GuildBoxCtrl::cleanSceneView");
}

void GuildBoxCtrl::enterSceneMap(int, int) {
    notBuilt("GuildBoxCtrl::enterSceneMap");
}

}  // namespace game
