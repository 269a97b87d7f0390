/*
 * Sends the share boss's requests and takes in the server's messages. Once the role's data is
 * there, it asks for the boss and the online information; later requests come from the page's
 * buttons and countdown. Records are stored in BossMainCtrl's model and then announced by events
 * without data, so listeners read the model, while a fight's result travels inside its event.
 */
#include "game/boss/shareBoss/ShareBossCtrl.h"

#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementEvent.h"
#include "sys/EventManager.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

const sys::ModuleRegistration<ShareBossCtrl> kShareBossCtrlModule("shareBoss");

}  // namespace

void ShareBossCtrl::init() {
    listen(GameEvent::INIT_ROLE_INFO, [this] {
        getShareBossInfo();
        getShareBossOnlineInfo();
    });

    registerGameNetCallback(&ShareBossCtrl::syncShareBossData);
    registerGameNetCallback(&ShareBossCtrl::shareBossResult, MessageReach::Result);
    registerGameNetCallback<proto::U20308>([] {});
    registerGameNetCallback(&ShareBossCtrl::syncShareBossFightInfo);
}

void ShareBossCtrl::getShareBossInfo() {
    if (CommonCtrl::isOpen(BossTab::kShare)) sendGameNetProto(proto::P20300{});
}

void ShareBossCtrl::challengeShareBoss() {
    // The mark is set before the request leaves, so it is already in place when an answer comes.
    // Joining another player's boss in helpShareBoss sets no such mark.
    BossMainCtrl::instance->markOwnChallenge();
    sendGameNetProto(proto::P20302{});
    CommonCtrl::instance->cleanView();
}

void ShareBossCtrl::helpShareBoss(Int64 rid, const std::string& gid, int count) {
    // The link is typed text: a second id that does not read as one sends nothing, and the server checks the rest.
    const std::optional<Int64> share = util::Tools::str2id(gid);
    // A negative count is turned away before the cast to unsigned, which would make 4294967295 of
    // -1.
    if (!share || count < 0) return engine::logWarning("共享首领链接无效 {}", gid);
    sendGameNetProto(proto::P20303{.rid = rid, .gid = *share, .count = static_cast<uint32_t>(count)});
}

void ShareBossCtrl::callShareBoss() {
    sendGameNetProto(proto::P20304{});
}

void ShareBossCtrl::shareBossGetHelp() {
    sendGameNetProto(proto::P20306{});
}

void ShareBossCtrl::getShareBossOnlineInfo() {
    sendGameNetProto(proto::P20307{});
}

void ShareBossCtrl::syncShareBossData(const proto::U20301& record) {
    // Storing comes before the event, since the page's setData reads the record back through
    // BossMainCtrl and would otherwise draw the previous one.
    BossMainCtrl::instance->getModel()._shareBossData = record;
    BossMainCtrl::instance->checkRedPoint(BossTab::kShare);
    sys::fire(BossEvent::SYNC_SHARE_BOSS_DATA);
}

void ShareBossCtrl::shareBossResult(const proto::U20305& result) {
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{
                  .viewType = SettlementType::shareBoss, .list = settlementGains(result.list), .others = result});
}

void ShareBossCtrl::syncShareBossFightInfo(const proto::U20310& record) {
    BossMainCtrl::instance->getModel()._shareBossFightInfo = record;
    sys::fire(BossEvent::SYNC_SHARE_BOSS_FIGHT_INFO);
}

}  // namespace game
