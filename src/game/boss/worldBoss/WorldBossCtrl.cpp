/*
 * Sends the world boss's requests and passes the server's answers on as events. The boss list and
 * the damage record travel inside their events and are not kept here, so a page that opens later
 * has to request the list itself. The token count is stored in BossMainCtrl's model and can be
 * read at any time.
 */
#include "game/boss/worldBoss/WorldBossCtrl.h"

#include "game/GameEvent.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/common/CommonCtrl.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<WorldBossCtrl> kWorldBossCtrlModule("worldBoss");

}  // namespace

void WorldBossCtrl::init() {
    listen(GameEvent::INIT_ROLE_INFO, [this] { requestWorldBossToken(); });

    registerGameNetCallback<proto::U20601>(
        [](const proto::U20601& record) { sys::fire(BossEvent::SYNC_WORLD_BOSS_LIST, record); });
    registerGameNetCallback<proto::U20604>(
        [](const proto::U20604& record) { sys::fire(BossEvent::SYNC_WORLD_MAX_HURT, record); });
    registerGameNetCallback(&WorldBossCtrl::syncWorldBossToken);
}

void WorldBossCtrl::getWorldBossList() {
    sendGameNetProto(proto::P20600{});
}

void WorldBossCtrl::challengeWorldBoss(int bossId) {
    BossMainCtrl::instance->markOwnChallenge();
    sendGameNetProto(proto::P20602{.base_id = proto::fit(bossId)});
    CommonCtrl::instance->cleanView();
}

void WorldBossCtrl::requestWorldBossToken() {
    sendGameNetProto(proto::P20605{});
}

void WorldBossCtrl::syncWorldBossToken(const proto::U20606& record) {
    // The event carries no number; the count must be in the model before listeners look it up
    // there.
    BossMainCtrl::instance->getModel()._worldBossToken = record.num;
    sys::fire(BossEvent::SYNC_WORLDBOSS_TOKEN);
}

}  // namespace game
