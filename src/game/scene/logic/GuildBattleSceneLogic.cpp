/*
 * Adds the guild battle's tower scene to the common battle mode, and stops automatic battle on
 * leaving.
 */
#include "game/scene/logic/GuildBattleSceneLogic.h"

#include "game/guild/battle/GuildBattleCtrl.h"
#include "game/guild/box/GuildBoxCtrl.h"
#include "game/main/MainCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneEvent.h"

namespace game {

void GuildBattleSceneLogic::enter(int mapId, int preMapId) {
    CommonSceneLogic::enter(mapId, preMapId);
    listen(SceneEvent::ENTER_SCENE, &GuildBattleSceneLogic::onEnterScene);
    GuildBoxCtrl::instance->cleanSceneView();
    GuildBattleCtrl::instance->openTowerScene();
}

void GuildBattleSceneLogic::leave() {
    CommonSceneLogic::leave();
    GuildBattleCtrl::instance->closeTowerScene();
    OperateCtl::instance->stopHang();
}

// Automatic battle waits for this event because `enter` runs before the player's figure exists.
// With the main view closed, none is started here.
void GuildBattleSceneLogic::onEnterScene() {
    if (MainCtrl::instance->isMainViewOpen()) doHang();
}

}  // namespace game
