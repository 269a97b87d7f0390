/*
 * Keeps the rank-boss list and the watched bosses in the shared boss model, and reminds the player
 * of a watched boss's return. The list is asked for when the role's info arrives; a reply is
 * stored, then the tab's red point is checked, then the event goes out. A repeating timer reads
 * the stored list and queues prompts. It requests nothing itself, so it works with whichever list
 * came last.
 */
#include "game/boss/rankBoss/RankBossCtrl.h"

#include "data/cfg/LevBossData.h"
#include "game/GameEvent.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Notices.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/common/CommonCtrl.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/fuben/FuBenTexts.h"
#include "game/notice/NoticeHooks.h"
#include "game/notice/NoticeTipCtrl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/EventManager.h"
#include "sys/Time.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

const sys::ModuleRegistration<RankBossCtrl> kRankBossCtrlModule("rankBoss");
// Forgetting a prompt also stops watching its boss. std::get needs the command to carry a
// PromptBoss, as checkTimeNotice puts there.
const NoticeTipActionRegistration kRankBossPrompt({PromptType::RankBoss},
                                                  {.forget = [](const NoticeTipCommand& command) {
                                                      BossMainCtrl::instance->getModel().removeRankBossCare(
                                                          std::get<PromptBoss>(command.info).id);
                                                  }});

constexpr double kRankBossNoticeTickMs = 1000;
constexpr int kRankBossRespawnPromptValue = 2;

}  // namespace

void RankBossCtrl::init() {
    listen(GameEvent::INIT_ROLE_INFO, [this] { getRankBossList(); });
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), [this](const NumberChange& change) {
        // The role's record arriving at the start of play is no change of level: the list kept on the device stands.
        if (change.old != 0) onLevelChange(change.value);
    });

    registerGameNetCallback(&RankBossCtrl::syncRankBossList);

    addTimer(kRankBossNoticeTickMs, &RankBossCtrl::checkTimeNotice, sys::kRepeat);
}

void RankBossCtrl::getRankBossList() {
    sendGameNetProto(proto::P20400{});
}

void RankBossCtrl::challengeRankBoss(int bossId) {
    // An escorting player gets the notice and nothing else: no mark is set, no request is sent and
    // the views stay open.
    if (ConvoyCtrl::instance->getConvoyStatus()) {
        return showNotice(FuBenTexts::kNoEntryWhileEscorting, NoticeChannel::SPECIAL_NOTICE);
    }
    // The mark is set before the request goes out, so it already stands when the answer comes.
    BossMainCtrl::instance->markOwnChallenge();
    sendGameNetProto(proto::P20402{.base_id = proto::fit(bossId)});
    CommonCtrl::instance->cleanView();
}

void RankBossCtrl::getRankBossItem() {
    sendGameNetProto(proto::P20408{});
}

void RankBossCtrl::syncRankBossList(const proto::U20401& record) {
    // Stored first, because the red point check and the event's listeners may read the model.
    BossMainCtrl::instance->getModel()._rankBossList = record;
    BossMainCtrl::instance->checkRedPoint(BossTab::kRank);
    sys::fire(BossEvent::SYNC_RANK_BOSS_LIST, record);
}

// Attention and the respawn prompt

void RankBossCtrl::onLevelChange(int64_t level) {
    // Every change of level, also within a step, sets the list to the bosses of the role's step.
    BossDataModel& model = BossMainCtrl::instance->getModel();
    const int step = util::Tools::convertStep(level);
    // Walks the whole table, so choices made by hand go too: on reaching step 3, the bosses of
    // step 3 are watched and those of other steps are not.
    for (const auto& [id, row] : config::LevBossData.DATA1) {
        if (row.step == step) {
            model.addRankBossCare(id);
        } else {
            model.removeRankBossCare(id);
        }
    }
}

void RankBossCtrl::checkTimeNotice() {
    const BossDataModel& model = BossMainCtrl::instance->getModel();
    // Without a role there is no step to compare, and before the first reply there is no list to
    // walk.
    if (!MainRoleVo::instance || !model._rankBossList || !CommonCtrl::isOpen(BossTab::kRank)) return;
    const int step = util::Tools::convertStep(MainRoleVo::instance->role_lev);
    const int64_t now = sys::Time::instance->getServerTime();
    for (const proto::RankBossState& boss : model._rankBossList->boss_list) {
        const config::LevBossRow* row = config::LevBossData.DATA1.find(static_cast<int>(boss.boss_id));
        // The test for an empty loss must come before front() below. A boss whose row asks for no
        // token is therefore not prompted.
        if (!row || row->step != step || row->loss.empty()) continue;
        const config::ItemAmount& token = row->loss.front();
        // A reminder is of use only to a player who can pay: with 2 tokens needed and 1 held, the
        // boss is passed over.
        if (BagCtrl::instance->getItemNum(token.base_id) < token.num) continue;
        if (!model.getRankBossCareStatus(row->boss_id)) continue;
        // Exactly this second: the server's clock moves in whole seconds, and a tick that misses it reminds no one.
        if (int64_t{boss.reborn_ts} - now != kRespawnNoticeSeconds) continue;
        NoticeTipCtrl::instance->addCommandQueue({.type = PromptType::RankBoss,
                                                  .value = kRankBossRespawnPromptValue,
                                                  .info = PromptBoss{.id = row->boss_id}});
    }
}

}  // namespace game
