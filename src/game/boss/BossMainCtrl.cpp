/*
 * Connects the server's boss messages with the model, the event listeners and the boss tabs.
 * Records are stored before their event is fired, so a listener that reads the model already finds
 * the new state. Requests go the other way and return nothing: their answers arrive later through
 * the callbacks registered in init. Red dots are worked out on bag and task changes or on request,
 * then kept in a map that the tab host reads.
 */
#include "game/boss/BossMainCtrl.h"

#include "data/cfg/MapData.h"
#include "data/cfg/ShareBossData.h"
#include "game/GameEvent.h"
#include "game/TaskEvent.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/base/BaseView.h"
#include "game/base/Hud.h"
#include "game/boss/BossEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/common/TabPage.h"
#include "game/fuben/FBEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/Monster.h"

namespace game {
namespace {

const sys::ModuleRegistration<BossMainCtrl> kModule("boss");
const TabHostRegistration<BossMainCtrl> kTabs("BossMainCtrl");
const FuncOpenRegistration kEntry("fun_open_boss",
                                  {.button = FuncButton::Preview, .tab = "RankBoss", .hasTabDots = true});

// Serves the three realms' information records, which differ in type but share the fields floor
// and id.
template <class Record>
std::optional<BossMainCtrl::RealmBoss> realmOf(const std::optional<Record>& info) {
    if (!info) return std::nullopt;
    return BossMainCtrl::RealmBoss{.floor = info->floor, .id = info->id};
}

}  // namespace

void BossMainCtrl::init() {
    listen(GameEvent::MAIN_UI_IS_OPEN, [this] { mainUIopen(); });
    // A ranking belongs to the scene it came in; dropping it here keeps the old scene's ranking
    // from being shown in the next one.
    listen(SceneEvent::CHANGE_SCENE, [this](int, int) { _sceneHurtList.reset(); });
    listen(FBEvent::FB_ENTER_RESULT, [this](const proto::U13518& answer) {
        // Only result 0 forgets the boss kind, so no boss lobby is tied to the next return to the
        // field; any other result leaves it as it was.
        if (answer.res == 0) _bossType.reset();
    });
    listen(TaskEvent::TASK_COMPLETED, [this] { checkRedPoint(BossTab::kMijing); });
    // The share boss's dot can depend on how many summoning items the bag holds, so a bag change
    // may turn it on or off.
    const auto bagChanged = [this] {
        checkRedPoint(BossTab::kShare);
        checkRedPoint(BossTab::kRank);
    };
    listenToBag(scope(), bagChanged);

    registerGameNetCallback(&BossMainCtrl::syncBossHp);
    registerGameNetCallback(&BossMainCtrl::syncBossHurtList);
    // The player's own damage and the countdown are passed straight on and not kept, so a listener
    // that registers later has to wait for the next record.
    registerGameNetCallback<proto::U13048>(
        [](const proto::U13048& record) { sys::fire(BossEvent::SYNC_BOSS_MY_HURT, record); });
    registerGameNetCallback<proto::U13050>(
        [](const proto::U13050& record) { sys::fire(BossEvent::SYNC_BOSS_COUNTDOWN_TIME, record); });
    // Builds a callback that stores a record in the given model field and then fires the event
    // with it. The event is captured by reference, which holds because the events are namespace
    // constants that outlive the callback.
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
}

void BossMainCtrl::clean() {
    if (sceneViewIsOpen()) cleanSceneView();
    // Of the server's records in the model only the share boss is dropped here; the realm records
    // stay until new ones replace them.
    _dataModel._shareBossData.reset();
    _dataModel.setRankBossCareCache();
}

// Requests

void BossMainCtrl::markOwnChallenge() {
    _selfChallenge = true;
}

void BossMainCtrl::getMijingBossList() {
    sendGameNetProto(proto::P31001{});
}

void BossMainCtrl::challengeMijingBoss(int floor, int id) {
    // The mark is set before the request goes out, so it already stands when the server's answer
    // brings the scene change.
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

// What the server tells

std::optional<BossMainCtrl::RealmBoss> BossMainCtrl::getRealmBossInfo(config::SceneType realm) const {
    // Only realm scenes have such a record. A realm whose information has not come yet gives none
    // as well, so callers can't tell the two cases apart.
    switch (realm) {
        case config::SceneType::MIJING_BOSS: return realmOf(_dataModel._mijingBossInfo);
        case config::SceneType::MOJING_BOSS: return realmOf(_dataModel._mojingBossInfo);
        case config::SceneType::HUANJING_BOSS: return realmOf(_dataModel._huanjingBossInfo);
        default: return std::nullopt;
    }
}

void BossMainCtrl::syncBossHp(const proto::U13046& record) {
    // The monster may not be in the scene, or the scene's objects not exist yet. The shield is
    // then not updated, but the event still goes out so that listeners get the hit points.
    if (LivethingCtl::instance) {
        if (auto* boss = LivethingCtl::instance->getObjByRid<Monster>(record.mon_id)) boss->updateDun(record.absorb);
    }
    sys::fire(MainEvent::SYNC_BOSS_HP_DATA, record);
}

void BossMainCtrl::syncBossHurtList(const proto::U13047& record) {
    // The id outlives the ranking: a scene change clears _sceneHurtList but leaves _curBossId at
    // the last boss reported.
    _curBossId = record.f_id;
    _sceneHurtList = record;
    sys::fire(BossEvent::SYNC_BOSS_HURT_LIST, record);
}

// Lobbies and their red dots

TabPage& BossMainCtrl::getView(std::string_view tab) {
    return TabPages<BossMainCtrl>::get(*this, tab);
}

bool BossMainCtrl::hasView(std::string_view tab) const {
    return TabPages<BossMainCtrl>::has(tab);
}

std::optional<bool> BossMainCtrl::checkPop(std::string_view tab) {
    // Answers from the stored dots without working anything out; call checkRedPoint first when the
    // state behind a dot has changed.
    return getPop(tab);
}

std::optional<bool> BossMainCtrl::getPop(std::string_view tab) const {
    const auto flag = popList.find(tab);
    return flag == popList.end() ? std::nullopt : std::optional(flag->second);
}

void BossMainCtrl::checkRedPoint(std::string_view tab) {
    // These two tabs get an entry without the open check, and computePop gives false for them. The
    // other known tabs must be open; while one is closed, its earlier entry stays unchanged. A tab
    // in neither group, such as kHuanjing, returns here and never gets an entry.
    const bool always = tab == BossTab::kMojing || tab == BossTab::kJindi;
    const bool known =
        tab == BossTab::kShare || tab == BossTab::kRank || tab == BossTab::kWorld || tab == BossTab::kMijing;
    if (!always && !(known && CommonCtrl::isOpen(tab))) return;
    popList.insert_or_assign(std::string(tab), computePop(tab));
}

// Only the share boss can light its dot: at full health, or when dead with enough items to summon
// it. With 100 of 100 hit points the dot is on, with 40 of 100 off; with 0 of 100 and a need of 3
// items, 3 in the bag turn it on and 2 do not.
bool BossMainCtrl::computePop(std::string_view tab) const {
    const std::optional<proto::U20301>& share = _dataModel._shareBossData;
    if (tab != BossTab::kShare || !share) return false;
    if (share->hp == share->hp_max) return true;
    if (share->hp != 0) return false;
    const auto& summon = config::ShareBossData.DATA1.summon_loss.value;
    return BagCtrl::instance->getItemNum(summon.base_id) >= summon.need;
}

engine::Node* BossMainCtrl::pageNode(std::string_view tab, std::string_view name) {
    // The page is looked up only for a registered tab, and its nodes are searched only while it is
    // open. The pointer belongs to the page, so don't keep it beyond the page's closing.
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
