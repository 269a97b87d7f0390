#include "game/boss/BossMainCtrl.h"

#include "data/cfg/LevBossData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/ShareBossData.h"
#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/TaskEvent.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/BagEvent.h"
#include "game/base/BaseView.h"
#include "game/boss/BossEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/TabPage.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenTexts.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/MainEvent.h"
#include "game/notice/NoticeHooks.h"
#include "game/notice/NoticeTipCtrl.h"
#include "game/notice/Notices.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MapRules.h"
#include "game/scene/livething/Monster.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/settlement/SettlementEvent.h"
#include "sys/Time.h"
#include "util/tools/Ids.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

const sys::ModuleRegistration<BossMainCtrl> kModule("boss");
const NoticeTipActionRegistration kRankBossPrompt({PromptType::RankBoss},
                                                  {.forget = [](const NoticeTipCommand& command) {
                                                      BossMainCtrl::instance->getModel().removeRankBossCare(
                                                          std::get<PromptBoss>(command.info).id);
                                                  }});
const TabHostRegistration<BossMainCtrl> kTabs("BossMainCtrl");
const FuncOpenRegistration kEntry("fun_open_boss",
                                  {.button = FuncButton::Preview, .tab = "RankBoss", .hasTabDots = true});

// On these boss maps nothing can be harmed without the map's token.
bool lacksMijingToken() {
    return BossMainCtrl::instance->getMijingToken() == 0;
}
bool lacksWorldBossToken() {
    return BossMainCtrl::instance->getWorldBossToken() == 0;
}
bool lacksHuanjingToken() {
    return BossMainCtrl::instance->getHuanjingToken() == 0;
}
const MapRulesRegistration kMijingBossMapRules({config::SceneType::MIJING_BOSS}, {.sparesMonsters = &lacksMijingToken});
const MapRulesRegistration kWorldBossMapRules({config::SceneType::WORLD_BOSS},
                                              {.sparesMonsters = &lacksWorldBossToken});
const MapRulesRegistration kHuanjingBossMapRules({config::SceneType::HUANJING_BOSS},
                                                 {.sparesMonsters = &lacksHuanjingToken});

constexpr double kNoticeTickMs = 1000;
constexpr int kRespawnPromptValue = 2;

template <class Record>
std::optional<BossMainCtrl::RealmBoss> realmOf(const std::optional<Record>& info) {
    if (!info) return std::nullopt;
    return BossMainCtrl::RealmBoss{.floor = info->floor, .id = info->id};
}

}  // namespace

void BossMainCtrl::init() {
    listen(GameEvent::INIT_ROLE_INFO, [this] { onRoleInfo(); });
    listen(GameEvent::MAIN_UI_IS_OPEN, [this] { mainUIopen(); });
    listen(SceneEvent::CHANGE_SCENE, [this](int, int) { _sceneHurtList.reset(); });
    listen(FBEvent::FB_ENTER_RESULT, [this](const proto::U13518& answer) {
        if (answer.res == 0) _bossType.reset();
    });
    listen(TaskEvent::TASK_COMPLETED, [this] { checkRedPoint(BossTab::kMijing); });
    const auto bagChanged = [this] {
        checkRedPoint(BossTab::kShare);
        checkRedPoint(BossTab::kRank);
    };
    listen(BagEvent::UPDATE_ITEM, bagChanged);
    listen(BagEvent::ADD_ITEM, bagChanged);
    listen(BagEvent::REMOVE_ITEM, bagChanged);
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), [this](const NumberChange& change) {
        // The role's record arriving at the start of play is no change of level: the list kept on the device stands.
        if (change.old != 0) onLevelChange(change.value);
    });

    registerGameNetCallback(&BossMainCtrl::syncShareBossData);
    registerGameNetCallback(&BossMainCtrl::shareBossResult, MessageReach::Result);
    registerGameNetCallback<proto::U20308>([] {});
    registerGameNetCallback(&BossMainCtrl::syncShareBossFightInfo);
    registerGameNetCallback(&BossMainCtrl::syncRankBossList);
    registerGameNetCallback<proto::U20601>(
        [](const proto::U20601& record) { sys::fire(BossEvent::SYNC_WORLD_BOSS_LIST, record); });
    registerGameNetCallback<proto::U20604>(
        [](const proto::U20604& record) { sys::fire(BossEvent::SYNC_WORLD_MAX_HURT, record); });
    registerGameNetCallback(&BossMainCtrl::syncWorldBossToken);
    registerGameNetCallback(&BossMainCtrl::syncBossHp);
    registerGameNetCallback(&BossMainCtrl::syncBossHurtList);
    registerGameNetCallback<proto::U13048>(
        [](const proto::U13048& record) { sys::fire(BossEvent::SYNC_BOSS_MY_HURT, record); });
    registerGameNetCallback<proto::U13050>(
        [](const proto::U13050& record) { sys::fire(BossEvent::SYNC_BOSS_COUNTDOWN_TIME, record); });
    const auto keep = [this](auto field, const auto& event) {
        return [this, field, &event](const auto& record) {
            _dataModel.*field = record;
            sys::fire(event, record);
        };
    };
    registerGameNetCallback<proto::U31002>(keep(&BossDataModel::_mijingBossList, BossEvent::SYNC_MIJING_BOSS_LIST));
    registerGameNetCallback<proto::U31005>(keep(&BossDataModel::_mijingBossInfo, BossEvent::SYNC_MIJING_BOSS_INFO));
    registerGameNetCallback<proto::U31007>(keep(&BossDataModel::_mijingBossHpInfo, BossEvent::SYNC_MIJING_BOSS_HP));
    registerGameNetCallback<proto::U31052>(keep(&BossDataModel::_mojingBossList, BossEvent::SYNC_MOJING_BOSS_LIST));
    registerGameNetCallback<proto::U31055>(keep(&BossDataModel::_mojingBossInfo, BossEvent::SYNC_MOJING_BOSS_INFO));
    registerGameNetCallback<proto::U31062>(keep(&BossDataModel::_huanjingBossList, BossEvent::SYNC_HUANJING_BOSS_LIST));
    registerGameNetCallback<proto::U31065>(keep(&BossDataModel::_huanjingBossInfo, BossEvent::SYNC_HUANJING_BOSS_INFO));
    registerGameNetCallback(&BossMainCtrl::syncRealmToken);
    registerGameNetCallback(&BossMainCtrl::syncJindiBossList);
    registerGameNetCallback(&BossMainCtrl::syncJindiBossInfo);
    registerGameNetCallback<proto::U31605>([this](const proto::U31605& record) {
        _dataModel._jindiBossRage = record.rage;
        sys::fire(BossEvent::SYNC_JINDI_BOSS_RAGE);
    });
    registerGameNetCallback<proto::U31606>(
        [this](const proto::U31606& record) { _dataModel._jindiBossEnterFloor = record.floor; });
    registerGameNetCallback<proto::U31608>([this](const proto::U31608& record) {
        _dataModel._jindiBossEnterData = record;
        sys::fire(BossEvent::SYNC_JINDI_BOSS_ENTERDATA);
    });
    registerGameNetCallback<proto::U31610>([this](const proto::U31610& record) {
        _dataModel._jindiBossTime = record.time;
        sys::fire(BossEvent::SYNC_JINDI_BOSS_TIME);
    });

    addTimer(kNoticeTickMs, &BossMainCtrl::checkTimeNotice, sys::kRepeat);
}

void BossMainCtrl::clean() {
    if (sceneViewIsOpen()) cleanSceneView();
    _shareBossData.reset();
    _dataModel.setRankBossCareCache();
}

void BossMainCtrl::onRoleInfo() {
    getRankBossList();
    getShareBossInfo();
    getShareBossOnlineInfo();
    requestMijingToken(proto::U31008::kMijing);
    requestMijingToken(proto::U31008::kHuanjing);
    requestWorldBossToken();
}

// Requests

void BossMainCtrl::markOwnChallenge() {
    _selfChallenge = true;
}

void BossMainCtrl::getShareBossInfo() {
    if (CommonCtrl::isOpen(BossTab::kShare)) sendGameNetProto(proto::P20300{});
}

void BossMainCtrl::challengeShareBoss() {
    markOwnChallenge();
    sendGameNetProto(proto::P20302{});
    CommonCtrl::instance->cleanView();
}

void BossMainCtrl::helpShareBoss(Int64 rid, const std::string& gid, int count) {
    // The link is typed text: a second id that does not read as one sends nothing, and the server checks the rest.
    const std::optional<Int64> share = util::Tools::str2id(gid);
    if (!share || count < 0) return engine::logWarning("共享首领链接无效 {}", gid);
    sendGameNetProto(proto::P20303{.rid = rid, .gid = *share, .count = static_cast<uint32_t>(count)});
}

void BossMainCtrl::callShareBoss() {
    sendGameNetProto(proto::P20304{});
}

void BossMainCtrl::shareBossGetHelp() {
    sendGameNetProto(proto::P20306{});
}

void BossMainCtrl::getShareBossOnlineInfo() {
    sendGameNetProto(proto::P20307{});
}

void BossMainCtrl::getRankBossList() {
    sendGameNetProto(proto::P20400{});
}

void BossMainCtrl::challengeRankBoss(int bossId) {
    if (ConvoyCtrl::instance->getConvoyStatus()) {
        return showNotice(FuBenTexts::kNoEntryWhileEscorting, NoticeChannel::SPECIAL_NOTICE);
    }
    markOwnChallenge();
    sendGameNetProto(proto::P20402{.base_id = proto::fit(bossId)});
    CommonCtrl::instance->cleanView();
}

void BossMainCtrl::getRankBossItem() {
    sendGameNetProto(proto::P20408{});
}

void BossMainCtrl::getWorldBossList() {
    sendGameNetProto(proto::P20600{});
}

void BossMainCtrl::challengeWorldBoss(int bossId) {
    markOwnChallenge();
    sendGameNetProto(proto::P20602{.base_id = proto::fit(bossId)});
    CommonCtrl::instance->cleanView();
}

void BossMainCtrl::requestWorldBossToken() {
    sendGameNetProto(proto::P20605{});
}

void BossMainCtrl::getMijingBossList() {
    sendGameNetProto(proto::P31001{});
}

void BossMainCtrl::challengeMijingBoss(int floor, int id) {
    markOwnChallenge();
    sendGameNetProto(proto::P31003{.floor = proto::fit(floor), .id = proto::fit(id)});
    CommonCtrl::instance->cleanView();
}

void BossMainCtrl::getMijingBossInfo() {
    sendGameNetProto(proto::P31004{});
}

void BossMainCtrl::getMijingBossHP() {
    sendGameNetProto(proto::P31006{});
}

void BossMainCtrl::requestMijingToken(int type) {
    sendGameNetProto(proto::P31009{.type = proto::fit(type)});
}

void BossMainCtrl::getMojingBossList() {
    sendGameNetProto(proto::P31051{});
}

void BossMainCtrl::challengeMojingBoss(int floor, int id) {
    markOwnChallenge();
    sendGameNetProto(proto::P31053{.floor = proto::fit(floor), .id = proto::fit(id)});
    CommonCtrl::instance->cleanView();
}

void BossMainCtrl::getMojingBossInfo() {
    sendGameNetProto(proto::P31054{});
}

void BossMainCtrl::getHuanjingBossList() {
    sendGameNetProto(proto::P31061{});
}

void BossMainCtrl::challengeHuanjingBoss(int floor, int id) {
    markOwnChallenge();
    sendGameNetProto(proto::P31063{.floor = proto::fit(floor), .id = proto::fit(id)});
    CommonCtrl::instance->cleanView();
}

void BossMainCtrl::getHuanjingBossInfo() {
    sendGameNetProto(proto::P31064{});
}

void BossMainCtrl::getJinDiBossList() {
    sendGameNetProto(proto::P31600{});
}

void BossMainCtrl::challengeJinDiBoss(int floor) {
    sendGameNetProto(proto::P31602{.floor = proto::fit(floor)});
    CommonCtrl::instance->cleanView();
}

void BossMainCtrl::getJinDiBossRage() {
    sendGameNetProto(proto::P31604{});
}

void BossMainCtrl::getJinDiBossEnterData() {
    sendGameNetProto(proto::P31607{});
}

void BossMainCtrl::requestRestJinDiBoss() {
    sendGameNetProto(proto::P31609{});
}

// What the server tells

std::optional<BossMainCtrl::RealmBoss> BossMainCtrl::getRealmBossInfo(config::SceneType realm) const {
    switch (realm) {
        case config::SceneType::MIJING_BOSS: return realmOf(_dataModel._mijingBossInfo);
        case config::SceneType::MOJING_BOSS: return realmOf(_dataModel._mojingBossInfo);
        case config::SceneType::HUANJING_BOSS: return realmOf(_dataModel._huanjingBossInfo);
        default: return std::nullopt;
    }
}

void BossMainCtrl::syncShareBossData(const proto::U20301& record) {
    _shareBossData = record;
    checkRedPoint(BossTab::kShare);
    sys::fire(BossEvent::SYNC_SHARE_BOSS_DATA);
}

void BossMainCtrl::shareBossResult(const proto::U20305& result) {
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{
                  .viewType = SettlementType::shareBoss, .list = settlementGains(result.list), .others = result});
}

void BossMainCtrl::syncShareBossFightInfo(const proto::U20310& record) {
    _dataModel._shareBossFightInfo = record;
    sys::fire(BossEvent::SYNC_SHARE_BOSS_FIGHT_INFO);
}

void BossMainCtrl::syncRankBossList(const proto::U20401& record) {
    _dataModel._rankBossList = record;
    checkRedPoint(BossTab::kRank);
    sys::fire(BossEvent::SYNC_RANK_BOSS_LIST, record);
}

void BossMainCtrl::syncWorldBossToken(const proto::U20606& record) {
    _dataModel._worldBossToken = record.num;
    sys::fire(BossEvent::SYNC_WORLDBOSS_TOKEN);
}

void BossMainCtrl::syncBossHp(const proto::U13046& record) {
    if (LivethingCtl::instance) {
        if (auto* boss = LivethingCtl::instance->getObjByRid<Monster>(record.mon_id)) boss->updateDun(record.absorb);
    }
    sys::fire(MainEvent::SYNC_BOSS_HP_DATA, record);
}

void BossMainCtrl::syncBossHurtList(const proto::U13047& record) {
    _curBossId = record.f_id;
    _sceneHurtList = record;
    sys::fire(BossEvent::SYNC_BOSS_HURT_LIST, record);
}

void BossMainCtrl::syncRealmToken(const proto::U31008& record) {
    if (record.type == proto::U31008::kMijing) {
        _dataModel._mijingToken = record.token;
        checkRedPoint(BossTab::kMijing);
        sys::fire(BossEvent::SYNC_MIJING_TOKEN);
    } else if (record.type == proto::U31008::kHuanjing) {
        _dataModel._huanjingToken = record.token;
        sys::fire(BossEvent::SYNC_HUANJING_TOKEN);
    }
}

void BossMainCtrl::syncJindiBossList(const proto::U31601& record) {
    _dataModel._jindiBossList = record.list;
    sys::fire(BossEvent::SYNC_JINDI_BOSS_LIST, record);
}

void BossMainCtrl::syncJindiBossInfo(const proto::U31603& record) {
    _dataModel.setJindiBossInfo(record);
    sys::fire(BossEvent::SYNC_JINDI_BOSS_INFO);
}

// Attention and the respawn prompt

void BossMainCtrl::onLevelChange(int64_t level) {
    // Every change of level, also within a step, sets the list to the bosses of the role's step.
    const int step = util::Tools::convertStep(level);
    for (const auto& [id, row] : config::LevBossData.DATA1) {
        if (row.step == step) {
            _dataModel.addRankBossCare(id);
        } else {
            _dataModel.removeRankBossCare(id);
        }
    }
}

void BossMainCtrl::checkTimeNotice() {
    if (!MainRoleVo::instance || !_dataModel._rankBossList || !CommonCtrl::isOpen(BossTab::kRank)) return;
    const int step = util::Tools::convertStep(MainRoleVo::instance->role_lev);
    const int64_t now = sys::Time::instance->getServerTime();
    for (const proto::RankBossState& boss : _dataModel._rankBossList->boss_list) {
        const config::LevBossRow* row = config::LevBossData.DATA1.find(static_cast<int>(boss.boss_id));
        if (!row || row->step != step || row->loss.empty()) continue;
        const config::ItemAmount& token = row->loss.front();
        if (BagCtrl::instance->getItemNum(token.base_id) < token.num) continue;
        if (!_dataModel.getRankBossCareStatus(row->boss_id)) continue;
        // Exactly this second: the server's clock moves in whole seconds, and a tick that misses it reminds no one.
        if (int64_t{boss.reborn_ts} - now != kRespawnNoticeSeconds) continue;
        NoticeTipCtrl::instance->addCommandQueue(
            {.type = PromptType::RankBoss, .value = kRespawnPromptValue, .info = PromptBoss{.id = row->boss_id}});
    }
}

// Lobbies and their red dots

TabPage& BossMainCtrl::getView(std::string_view tab) {
    return TabPages<BossMainCtrl>::get(*this, tab);
}

bool BossMainCtrl::hasView(std::string_view tab) const {
    return TabPages<BossMainCtrl>::has(tab);
}

std::optional<bool> BossMainCtrl::checkPop(std::string_view tab) {
    return getPop(tab);
}

std::optional<bool> BossMainCtrl::getPop(std::string_view tab) const {
    const auto flag = popList.find(tab);
    return flag == popList.end() ? std::nullopt : std::optional(flag->second);
}

void BossMainCtrl::checkRedPoint(std::string_view tab) {
    const bool always = tab == BossTab::kMojing || tab == BossTab::kJindi;
    const bool known =
        tab == BossTab::kShare || tab == BossTab::kRank || tab == BossTab::kWorld || tab == BossTab::kMijing;
    if (!always && !(known && CommonCtrl::isOpen(tab))) return;
    popList.insert_or_assign(std::string(tab), computePop(tab));
}

bool BossMainCtrl::computePop(std::string_view tab) const {
    if (tab != BossTab::kShare || !_shareBossData) return false;
    if (_shareBossData->hp == _shareBossData->hp_max) return true;
    if (_shareBossData->hp != 0) return false;
    const auto& summon = config::ShareBossData.DATA1.summon_loss.value;
    return BagCtrl::instance->getItemNum(summon.base_id) >= summon.need;
}

engine::Node* BossMainCtrl::pageNode(std::string_view tab, std::string_view name) {
    if (!hasView(tab)) return nullptr;
    const TabPage& page = getView(tab);
    return page.isOpen() ? page.getNodeByName(name) : nullptr;
}

engine::Node* BossMainCtrl::getShareNode(std::string_view name) {
    return pageNode(BossTab::kShare, name);
}

engine::Node* BossMainCtrl::getRankNode(std::string_view name) {
    return pageNode(BossTab::kRank, name);
}

}  // namespace game
