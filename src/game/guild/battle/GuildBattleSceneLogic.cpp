/*
 * Ties the guild battle's scene panel to the stay in its map: `enter` opens it, `leave` closes it
 * and stops automatic battle. The start of automatic battle waits for the scene's own event, and
 * happens only if the main view is open by then.
 */
#include "game/guild/battle/GuildBattleSceneLogic.h"

#include "game/guild/battle/GuildBattleCtrl.h"
#include "game/guild/box/GuildBoxCtrl.h"
#include "game/main/MainCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/SceneLogic.h"

namespace game {

namespace {

const SceneLogicRegistration<GuildBattleSceneLogic> kGuildBattleSceneLogic{config::SceneType::GUILD_BATTLE};

}  // namespace

void GuildBattleSceneLogic::enter(int mapId, int preMapId) {
    CommonSceneLogic::enter(mapId, preMapId);
    listen(SceneEvent::ENTER_SCENE, &GuildBattleSceneLogic::onEnterScene);
    // Panels of the guild box could otherwise stay over the battle.
    GuildBoxCtrl::instance->cleanSceneView();
    GuildBattleCtrl::instance->openTowerScene();
}

void GuildBattleSceneLogic::leave() {
    CommonSceneLogic::leave();
    GuildBattleCtrl::instance->closeTowerScene();
    OperateCtl::instance->stopHang();
}

void GuildBattleSceneLogic::onEnterScene() {
    if (MainCtrl::instance->isMainViewOpen()) doHang();
}

}  // namespace game
