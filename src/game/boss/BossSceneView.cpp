#include "game/boss/BossSceneView.h"

#include "data/cfg/ActivityConst.h"
#include "data/cfg/BelongBossData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "game/activity/ActivityCtrl.h"
#include "game/base/Notices.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossSceneTexts.h"
#include "game/boss/jinDi/JindiBossCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/LeaveScene.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/MainRole.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

int64_t secondsTo(int64_t serverTime) {
    return serverTime - sys::Time::instance->getServerTime();
}

BossDataModel& model() {
    return BossMainCtrl::instance->getModel();
}

/// The title of the kinds that have one of their own; the realms take their map's name once their boss is told.
std::optional<int> titleOf(BossType kind) {
    switch (kind) {
        case BossType::Share: return BossSceneTexts::kShareTitle;
        case BossType::Rank: return BossSceneTexts::kRankTitle;
        case BossType::World: return BossSceneTexts::kWorldTitle;
        case BossType::Jindi: return BossSceneTexts::kJindiTitle;
        default: return std::nullopt;
    }
}

const config::BelongBossTables::Realm& realmRows(BossType realm) {
    switch (realm) {
        case BossType::Mojing: return config::BelongBossData.DATA2;
        case BossType::Huanjing: return config::BelongBossData.DATA3;
        default: return config::BelongBossData.DATA1;
    }
}

}  // namespace

void BossSceneView::init() {
    _uiPath = "src/data/ui/fuben/FubenSceneView";
    addResource("res/newui/settlement.csprite");
    addResource("res/newui/fuben/jindi.csprite");
    setLayer(sys::LayerManager::instance->getMainUILayer());
    _uiOrder = 1;
    on("exitView", &BossSceneView::exitView);
}

void BossSceneView::openViewCallBack() {
    setVisible("stepPanel", false);
    // The timer box stays empty until a count is told: the layout's sample time is no time.
    setText("fbTimeText", "");
    _room.take();
    listenToTheScene();
    setUpByKind();
    // The scene's first ranking can come before the bar is up, as the main screen still loads after a login.
    if (const proto::U13047* ranking = BossMainCtrl::instance->getSceneHurtList()) onHurtList(*ranking);
}

void BossSceneView::closeViewCallBack() {
    _room.give();
    _isHang = false;
    _hangOnLanding = false;
    _walkingToBoss = false;
    _walkOnLanding = false;
    if (_infoView) _infoView->close();
    if (_worldBossMaxHurtInfo) _worldBossMaxHurtInfo->close();
    _infoView.reset();
    _worldBossMaxHurtInfo.reset();
    _kind.reset();
    stopTimers();
}

void BossSceneView::setUpByKind() {
    _kind = BossMainCtrl::instance->getSceneKind();
    if (!_kind) {
        for (const std::string_view name : {"Image_2", "fbBeginImg", "timeImg", "fbNameText"}) setVisible(name, false);
        return;
    }
    const BossType kind = *_kind;
    setVisible("Image_2", true);
    setVisible("fbNameText", true);
    if (const std::optional<int> title = titleOf(kind)) setText("fbNameText", config::lang[*title]);
    // The share boss keeps the start image as the layout has it until the dungeon's counts set it.
    if (kind != BossType::Share) setVisible("fbBeginImg", false);
    setVisible("timeImg", kind == BossType::Share || kind == BossType::World);

    _infoView = attachPanel(kind, BossPanelSlot::Info);
    switch (kind) {
        case BossType::Share:
            if (_infoView && model()._shareBossFightInfo) _infoView->setShareFightInfo(*model()._shareBossFightInfo);
            applyCountDown();
            applyRemainingTime();
            break;
        case BossType::World:
            _worldBossMaxHurtInfo = attachPanel(kind, BossPanelSlot::Other);
            startActivityCountdown();
            break;
        case BossType::Mijing:
            BossMainCtrl::instance->getMijingBossInfo();
            BossMainCtrl::instance->getMijingBossHP();
            break;
        case BossType::Mojing:
            BossMainCtrl::instance->getMojingBossInfo();
            BossMainCtrl::instance->getMijingBossHP();
            break;
        case BossType::Huanjing:
            BossMainCtrl::instance->getHuanjingBossInfo();
            BossMainCtrl::instance->getMijingBossHP();
            break;
        case BossType::Jindi:
            JindiBossCtrl::instance->getJinDiBossList();
            JindiBossCtrl::instance->getJinDiBossRage();
            break;
        case BossType::Rank: break;
    }
}

engine::Owned<BossInfoPanel> BossSceneView::attachPanel(BossType kind, BossPanelSlot slot) {
    const boss_panels::Maker make = boss_panels::find(kind, slot);
    if (!make) return {};
    engine::Owned<BossInfoPanel> panel = make();
    panel->open();
    panel->setParent(&node(slot == BossPanelSlot::Other ? "otherNode" : "infoNode"));
    return panel;
}

void BossSceneView::listenToTheScene() {
    listen(FBEvent::FB_COUNT_DOWN_TIME, [this](const proto::U13503&) { applyCountDown(); });
    listen(FBEvent::FB_REMAINING_TIME, [this](const proto::U13504&) { applyRemainingTime(); });
    listen(BossEvent::SYNC_BOSS_HURT_LIST, &BossSceneView::onHurtList);
    listen(BossEvent::SYNC_BOSS_MY_HURT, [this](const proto::U13048& record) {
        if (_infoView) _infoView->setMyHurt(record);
    });
    listen(BossEvent::SYNC_BOSS_COUNTDOWN_TIME, &BossSceneView::applySceneCountdown);
    listen(BossEvent::SYNC_WORLD_MAX_HURT, [this](const proto::U20604& record) {
        if (_kind == BossType::World && _worldBossMaxHurtInfo) _worldBossMaxHurtInfo->setMaxHurt(record);
    });
    listen(BossEvent::SYNC_SHARE_BOSS_FIGHT_INFO, [this] {
        if (_kind == BossType::Share && _infoView && model()._shareBossFightInfo)
            _infoView->setShareFightInfo(*model()._shareBossFightInfo);
    });
    // Its payload says whether automatic battle ran before the death.
    listen(SceneEvent::ENTER_SCENE, [this](bool) {
        const bool hangs = std::exchange(_hangOnLanding, false);
        // The walk to the forbidden land's boss ends in the fight of its own.
        if (std::exchange(_walkOnLanding, false)) return walkToFirstLivingBoss();
        if (hangs && !OperateCtl::instance->isHang()) OperateCtl::instance->doHang();
    });
    listen(RoleStatusEvent::RoleReborn, [](bool wasHanging) {
        if (wasHanging) OperateCtl::instance->doHang();
    });
    listen(BossEvent::SYNC_MIJING_BOSS_INFO,
           [this](const proto::U31005& info) { onRealmBossInfo(info.floor, info.id, BossType::Mijing); });
    listen(BossEvent::SYNC_MOJING_BOSS_INFO,
           [this](const proto::U31055& info) { onRealmBossInfo(info.floor, info.id, BossType::Mojing); });
    listen(BossEvent::SYNC_HUANJING_BOSS_INFO,
           [this](const proto::U31065& info) { onRealmBossInfo(info.floor, info.id, BossType::Huanjing); });
    listen(BossEvent::SYNC_MIJING_BOSS_HP, [this](const proto::U31007&) {
        if (_infoView) _infoView->setBossHp();
    });
    const auto jindiList = [this] {
        if (_infoView) _infoView->setJindiData();
        walkToFirstLivingBoss();
    };
    listen(BossEvent::SYNC_JINDI_BOSS_LIST, [jindiList](const proto::U31601&) { jindiList(); });
    listen(BossEvent::SYNC_JINDI_BOSS_INFO, jindiList);
    listen(BossEvent::SYNC_JINDI_BOSS_RAGE, [this] {
        if (_infoView) _infoView->setRageData();
    });
    listen(BossEvent::SYNC_JINDI_BOSS_TIME, [this] {
        if (_infoView) _infoView->setRageTime();
    });
}

// The fight

void BossSceneView::onHurtList(const proto::U13047& record) {
    if (record.f_id == 0) return;
    // Automatic battle starts on the first ranking of an opening, unless the player runs it already; the battle finds
    // the boss by the ranking's id, which the controller keeps.
    // A walk to the boss that the bar started ends in the fight, and is not cut short here.
    if (!_walkingToBoss && !_walkOnLanding && !OperateCtl::instance->isHang() && !_isHang && startHang())
        _isHang = true;
    if (_infoView) _infoView->setHurtList(record);
}

// The server tells a newcomer its fight at once, while the role still drops onto the map, which locks the scene and
// refuses automatic battle until it has landed.
bool BossSceneView::startHang() {
    if (OperateCtl::instance->doHang()) return true;
    if (!SceneCtl::instance->isLock()) return false;
    _hangOnLanding = true;
    return true;
}

void BossSceneView::onRealmBossInfo(int floor, int id, BossType realm) {
    if (_infoView) _infoView->setBossInfo();
    if (const config::BelongBossRow* row = realmRows(realm).find(config::realmKey(floor, id)))
        setText("fbNameText", row->map_name);
    startHang();
}

// The forbidden land's first living boss of the entered floor, looked for on the next frame, as the list has only
// just been stored.
void BossSceneView::walkToFirstLivingBoss() {
    const int floor = model()._jindiBossEnterFloor;
    if (floor == 0 || !model()._jindiBossList) return;
    addTimer(0, [this, floor] {
        if (!model()._jindiBossList) return;
        // A role still dropping onto the floor cannot walk yet: the walk waits for it to land.
        if (!MainRole::instance || !MainRole::instance->canDoMove()) {
            _walkOnLanding = true;
            return;
        }
        const int64_t now = sys::Time::instance->getServerTime();
        for (const proto::RealmBossEntry& boss : *model()._jindiBossList) {
            if (boss.floor != floor || int64_t{boss.end_time} >= now) continue;
            const auto* row = config::JindiBossData.DATA3.find(config::realmKey(boss.floor, boss.id));
            if (!row) return;
            _walkingToBoss = OperateCtl::instance->doFindWay(engine::Vec2(row->boss.x, row->boss.y), guard([this] {
                                                                 _walkingToBoss = false;
                                                                 OperateCtl::instance->doHang();
                                                             }));
            return;
        }
    });
}

// Countdowns. A new one stops those running, so only one writes the time.

void BossSceneView::stopTimers() {
    _clock.stop();
    _exitTimeId.stop();
}

void BossSceneView::showTime(int64_t left) {
    _clock.showTime(left);
}

void BossSceneView::applyCountDown() {
    const proto::U13503* record = FuBenMainCtrl::instance->getCountDownData();
    if (!record) return;
    stopTimers();
    OperateCtl::instance->stopHang();
    _clock.countStage(*record, [this] { stopTimers(); });
}

void BossSceneView::applyRemainingTime() {
    startHang();
    const proto::U13504* record = FuBenMainCtrl::instance->getRemainingData();
    if (!record) return;
    stopTimers();
    _clock.countRemaining(*record, [this] { stopTimers(); });
}

// The scene's own countdown closes the bar at its end; the server moves the player out when it will.
void BossSceneView::applySceneCountdown(const proto::U13050& record) {
    stopTimers();
    setVisible("timeImg", true);
    setVisible("fbBeginImg", false);
    const int type = record.type;
    const int64_t left = secondsTo(record.sec);
    if (type == proto::U13050::kBeforeFight) setVisible("fbBeginImg", true);
    if (type == proto::U13050::kBeforeFight || type == proto::U13050::kSceneCloses) showTime(left);
    // The countdown draws once at the start, which the lines above have done; the ticks follow.
    auto started = std::make_shared<bool>(false);
    _exitTimeId.toServerTime(
        record.sec,
        [this, type, started](int64_t now) {
            if (!std::exchange(*started, true) || now <= 0) return;
            if (type == proto::U13050::kBeforeFight) {
                setVisible("fbBeginImg", true);
                showTime(now);
            } else if (type == proto::U13050::kSceneCloses) {
                OperateCtl::instance->stopHang();
                showTime(now);
            }
        },
        guard([this] {
            setVisible("timeImg", false);
            setVisible("fbBeginImg", false);
            close();
        }));
}

// The world boss's activity: the timer box hides at its end, and the count runs on until another replaces it.
void BossSceneView::startActivityCountdown() {
    const proto::ActivityStatus* activity =
        ActivityCtrl::instance->getActivityDataByType(config::ACTIVITY::ACT_TYPE_WORLD_BOSS);
    if (!activity) return setVisible("timeImg", false);
    setVisible("timeImg", true);
    showTime(secondsTo(activity->end_ts));
    _exitTimeId.toServerTime(activity->end_ts, [this](int64_t now) {
        showTime(now);
        if (now <= 0) setVisible("timeImg", false);
    });
}

// The way out, asked first: the share boss is left as a dungeon is, every other boss scene through the controller.
void BossSceneView::exitView() {
    const std::optional<BossType> kind = BossMainCtrl::instance->getSceneKind();
    const int question = kind == BossType::Share  ? BossSceneTexts::kLeaveShare
                         : kind == BossType::Rank ? BossSceneTexts::kLeaveRank
                                                  : CommonTexts::kLeaveDungeon;
    askToConfirm(question, guard([this, kind] {
                     if (kind == BossType::Share) {
                         FuBenMainCtrl::instance->exitFuben();
                     } else {
                         leaveActivityScene();
                     }
                     close();
                 }));
}

}  // namespace game
