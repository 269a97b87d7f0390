/*
 * Carries the operated events between the server, the model and the windows. A list, full or
 * added, makes it ask for each event's display; the display's arrival asks for the description in
 * turn, and what comes back is kept in the model. The group buttons are worked out from the
 * displays together with the open list, so a full list, a new display and the opening of the main
 * screen each refresh them. Records and claims are dispatched by the event's type, first through
 * the cases written here and then, for records, through the hooks that a kind may bring.
 */
#include "game/operateActivity/OperateActivityCtrl.h"

#include <algorithm>
#include <set>

#include "data/cfg/ActSrvYunData.h"
#include "game/GameEvent.h"
#include "game/bag/BagChange.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/login/LoginEvent.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/operateActivity/OperateActivityEffectControl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityHallView.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperateEventKinds.h"
#include "game/operateActivity/play/OperateTurnTableCtrl.h"
#include "game/operateActivity/timeMap/OperateTimeMapCtrl.h"
#include "game/title/TitleEvent.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace OperateActivityType;

const sys::ModuleRegistration<OperateActivityCtrl> kModule("operateActivity");
const FuncOpenRegistration kEntry("fun_open_operate_activity",
                                  {.button = FuncButton::Rows,
                                   .openView = [](const Value&) { OperateActivityCtrl::instance->openView(); }});
const FuncOpenRegistration kMonsters("fun_open_operate_monster",
                                     {.button = FuncButton::Rows,
                                      .openView = [](const Value&) { OperateActivityCtrl::instance->openView(); }});

constexpr double kRedPointMs = 1000;
/// A button's place: its group, then ten for each row of the HUD.
constexpr int kPosPerRow = 10;

}  // namespace

// An end equal to the server's clock counts as over: an event ending at 500 runs at 499 and no
// longer at 500.
bool OperateActivityCtrl::isRunning(const proto::ActTerm& entry) {
    return entry.end_time > sys::Time::instance->getServerTime();
}

// Both are defined here, where the effect control is a complete type. The header only declares it,
// and a unique_ptr cannot destroy an incomplete type.
OperateActivityCtrl::OperateActivityCtrl() = default;
OperateActivityCtrl::~OperateActivityCtrl() = default;

void OperateActivityCtrl::init() {
    // The rain message, effects() and removeAllEffect() all dereference this, so it is made before
    // the callbacks are registered, and none of them may run before init.
    _effectCtrl = std::make_unique<OperateActivityEffectControl>(scope());

    registerGameNetCallback(&OperateActivityCtrl::syncTurnTableRecordData);
    registerGameNetCallback(&OperateActivityCtrl::syncActivityConfig);
    registerGameNetCallback(&OperateActivityCtrl::syncCrossCostData);
    registerGameNetCallback(&OperateActivityCtrl::syncConfig);

    listen(GameEvent::MAIN_UI_IS_OPEN, &OperateActivityCtrl::onMainUiOpen);
    listen(LoginEvent::LoginSuccess, &OperateActivityCtrl::sendActivityIsOpen);
    listenToBag(*this, &OperateActivityCtrl::onBagChanged);
    listen(TitleEvent::SYNC_TITLE_LIST, [this] {
        for (const proto::ActTerm& entry : _model.getOpenUpData()) {
            if (typeOf(entry.id) == ACT_MARRY_TASK) _model.setMarryRedStatus(entry.id, true);
        }
    });
    listen(OpenActivityEvent::OPERATED_OPEN_LIST, &OperateActivityCtrl::onLoadActivityIsOpenInfo);
    listen(OpenActivityEvent::OPERATED_ADDED, &OperateActivityCtrl::onLoadAddActivityIsOpen);
    listen(OpenActivityEvent::OPERATED_RECORD, &OperateActivityCtrl::onLoadActivityInfo);
    listen(OpenActivityEvent::OPERATED_CLAIM,
           [this](const proto::U30806& claim) { onLoadActivityResultCallBack(claim.id, claim); });
}

// Open lists and event data -----------------------------------------------------------------------------------------

void OperateActivityCtrl::onLoadActivityIsOpenInfo(const proto::U30802& list) {
    // The list has to be in place before updateButtons runs below, since that looks each event up
    // in it. The displays are dropped so that the loop fetches them afresh and a changed group
    // takes effect.
    _model.setOpenUpData(list.list);
    _model.cleanCfgData();
    for (const proto::ActTerm& entry : list.list) {
        // A kind may have no hooks, or hooks without this one, so both are tested before the call.
        if (const OperateKindHooks* kind = OperateKinds::find(typeOf(entry.id)); kind && kind->onListed)
            kind->onListed(entry);
        // The list already has the id and the end time, which is all that getCrossCostData reads,
        // so the ranking need not wait for its own record.
        if (typeOf(entry.id) == ACT_CROSS_XIAOFEI)
            _model.setCrossCostData({.id = entry.id, .end_time = entry.end_time});
        OpenActivityCtrl::sendActivityByID(entry.id);
        getConfig(entry.id);
    }
    // The descriptions have just been dropped, so every group button goes until they come back.
    updateButtons();
}

void OperateActivityCtrl::onLoadAddActivityIsOpen(const proto::U30807& list) {
    // Unlike a full list, this keeps the displays already held and leaves the buttons alone: a new
    // event makes no button before its display comes, and syncConfig refreshes the buttons then.
    _model.addOpenUpData(list.list);
    for (const proto::ActTerm& entry : list.list) {
        OpenActivityCtrl::sendActivityByID(entry.id);
        getConfig(entry.id);
    }
}

void OperateActivityCtrl::onLoadActivityInfo(const proto::U30804& record) {
    // Stored for every type before the switch, so that kinds without a setter of their own can
    // still be read through getServerData. A setter that stores it again only replaces it with the
    // same contents.
    _model.setServerData(record);
    switch (typeOf(record.id)) {
        case ACT_SHENSHOU_VALLEY:
        case ACT_SHENSHOU_VALLEY_2:
            OperateTimeMapCtrl::instance->getMapCountTime(record.id);
            return _model.setShenShouValleyData(record);
        case ACT_LOGIN_GIFT: return _model.setLoginGiftData(record);
        case ACT_ITEM_EXCHANGE: return _model.setItemExchangeData(record);
        case ACT_INTEGRAL_TASK: return _model.setIntegralData(record);
        case ACT_TOTALCHARGE: return _model.setTotalChargeData(record);
        case ACT_RECHARGE: return _model.setRechargeData(record);
        case ACT_TASKGIFT: return _model.setTaskGiftServerData(record.id, record);
        case ACT_YUANBAO_JIFEN: return _model.setJifenData(record);
        case ACT_CROSS_XIAOFEI: return _model.setCrossCostData(record);
        // The id is enough, because the record went into the model above.
        case ACT_CROSS_TUANGOU: return _model.checkCrossTuanGouRed(record.id);
        case ACT_HONG_BAO: return _model.setHongBaoServerData(record);
        // Fired after the store, so a listener that calls getBuyCount reads the new record.
        case ACT_LOVER: _model.setLoverServerData(record); return sys::fire(OperateActivityEvent::LOVER_BUY_ITEM);
        case ACT_RECHARGE_GIFT:
        case ACT_CONSUME_GIFT: return _model.setRechargeGiftServerData(record);
        case ACT_TURN_TABLE: return _model.setTurnTableServerData(record);
        default:
            // Reached only by types without a case above; an onRecord hook on one of those types
            // is not called from here.
            if (const OperateKindHooks* kind = OperateKinds::find(typeOf(record.id)); kind && kind->onRecord)
                kind->onRecord(record);
            return;
    }
}

void OperateActivityCtrl::onLoadActivityResultCallBack(uint32_t actId, const proto::U30806& claim) {
    switch (typeOf(actId)) {
        case ACT_LOGIN_GIFT: return _model.setLoginGiftStatus(actId, claim);
        case ACT_ITEM_EXCHANGE: return _model.setItemExchangeStatus(actId, claim);
        case ACT_GUILD_TASK: return _model.setGuildHis(actId, claim);
        case ACT_XIANGONG: return _model.setXianGongHis(actId, claim);
        case ACT_TIMEDBAG: return _model.getTimeBagAwardResult(actId, claim);
        case ACT_TOTALCHARGE: return _model.getTotalChargeAwardResult(actId, claim);
        case ACT_RECHARGE: return _model.getRechargeAwardResult(actId, claim);
        case ACT_TASKGIFT: return _model.getTaskGiftAwardResult(actId, claim);
        case ACT_YUANBAO_JIFEN: return _model.getJifenAwardResult(actId, claim);
        case ACT_CROSS_TUANGOU: return _model.setCrossTuanGouStatus(actId, claim);
        // Consume gifts share the record's setter with recharge gifts but not this case, which
        // matches the type test in getResultAwardCallback.
        case ACT_RECHARGE_GIFT: return _model.getResultAwardCallback(claim.id, claim.lib);
        default: return;  // The server's next data of the event brings its new state.
    }
}

// Requests ----------------------------------------------------------------------------------------------------------

void OperateActivityCtrl::sendActivityIsOpen() {
    sendGameNetProto(proto::P30801{.type = proto::P30801::kOperated});
}

void OperateActivityCtrl::getConfig(uint32_t actId) {
    sendGameNetProto(proto::P30890{.act_id = actId});
}

void OperateActivityCtrl::getActivityConfig(uint32_t actId) {
    sendGameNetProto(proto::P30850{.act_id = actId});
}

void OperateActivityCtrl::getCollectAward(uint32_t lib) {
    sendGameNetProto(proto::P30805{.lib = lib});
}

// Server messages -----------------------------------------------------------------------------------------------------

void OperateActivityCtrl::syncTurnTableRecordData(const proto::U30825& rain) {
    _effectCtrl->playEff(rain.eff);
}

void OperateActivityCtrl::syncActivityConfig(const proto::U30851& config) {
    _model.setActCfgData(config.act_id, config);
}

void OperateActivityCtrl::syncCrossCostData(const proto::U30859& rewards) {
    _model.setCrossCostReward(rewards);
}

void OperateActivityCtrl::syncConfig(const proto::U30891& config) {
    // The display goes in first, because updateButtons below reads its group. The buttons are
    // refreshed once for each display, so after a list of ten events the groups come back step by
    // step over ten answers.
    _model.setCfgData(config);
    getActivityConfig(config.act_id);
    if (typeOf(config.act_id) == ACT_FLOWER_RANK)
        sys::fire(OperateActivityEvent::FLOWERRANK, std::optional<EventTerm>{});
    if (typeOf(config.act_id) == ACT_CROSS_XIAOFEI) sys::fire(OperateActivityEvent::CROSS_XIAOFEI);
    updateButtons();
}

// Group buttons -----------------------------------------------------------------------------------------------------

void OperateActivityCtrl::updateButtons() {
    const auto& configs = _model.getAllCfgData();
    // With no display and no button ever made there is nothing to add or remove, and closeView is
    // skipped too. Once a button has been made, an empty set of displays goes on, so that the
    // button is taken away.
    if (configs.empty() && _btnGroup.empty()) return;
    // The groups with at least one event that counts now. Several events of one group share one
    // button.
    std::set<int> shown;
    for (const auto& [actId, config] : configs) {
        // A description that crossed a list which no longer names its event brings no button back.
        if (!_model.getOpenAcTimeData(actId)) continue;
        const config::OperatedEventRow* row = config::ActSrvYunData.DATA1.find(static_cast<int>(actId));
        // An event that the client's table lacks is treated as one with a tab and a button, so its
        // group can still make a button.
        const int panel = row ? row->is_open_panel : config::OperatedEventRow::kTabAndButton;
        bool makesButton = panel == config::OperatedEventRow::kTabAndButton;
        // A kind with countsNow decides for itself whether its event counts, and an event that
        // does not count leaves its group unmarked. For such a kind a button-only row makes no
        // button; for the others it does.
        if (const OperateKindHooks* kind = OperateKinds::find(typeOf(actId)); kind && kind->countsNow) {
            if (!kind->countsNow()) continue;
        } else {
            makesButton = makesButton || panel == config::OperatedEventRow::kButtonOnly;
        }
        // Marked before the next test, so an event that may not make a button still keeps the one
        // that another event of its group made.
        shown.insert(config.group);
        if (_btnGroup.contains(config.group) || !makesButton) continue;
        if (const config::ActivityGroup* group = getCurActivityFunOpenCfg(config.group))
            _btnGroup.emplace(config.group, *group);
    }
    // Groups are not erased from this map here, so one whose events have gone is still visited and
    // its button removed.
    for (const auto& [group, row] : _btnGroup) {
        const ActivityButton button{.index = row.index, .atom = atomOfActivityGroup(group), .group = group};
        if (shown.contains(group)) {
            ActivityButton placed = button;
            // Group 3 on row 2, for example, takes place 3 + 2 * 10 = 23.
            placed.pos = group + row.index * kPosPerRow;
            Hud::addActivityButton(placed);
        } else {
            Hud::removeActivityButton(button);
        }
    }
    // Only the loss of every group closes the hall. A full list drops the displays first, so it
    // closes an open hall too if a button had been made before.
    if (shown.empty()) closeView();
}

const config::ActivityGroup* OperateActivityCtrl::getCurActivityFunOpenCfg(int group) const {
    return config::FunOpenData.DATA9.find(group);
}

// Windows -----------------------------------------------------------------------------------------------------------

void OperateActivityCtrl::openView(std::optional<int> group) {
    const config::ActivityGroup* row = group ? getCurActivityFunOpenCfg(*group) : nullptr;
    const OperateKindHooks* kind = row ? OperateKinds::find(row->act_type) : nullptr;
    // Both the flag and the window are needed to take the hall's place. A kind with a window alone
    // still gets the hall here, and its window opens by another way, as in openCrossCostView.
    if (kind && kind->replacesHall && kind->openWindow) return kind->openWindow();
    if (row && row->act_type == ACT_TURN_TABLE) return OperateTurnTableCtrl::instance->openView();
    if (!hallIsOpen()) view<OperateActivityHallView>().open(group.value_or(0));
}

void OperateActivityCtrl::closeView() {
    if (hallIsOpen()) view<OperateActivityHallView>().close();
}

bool OperateActivityCtrl::hallIsOpen() {
    // A hall that is still loading counts as open, so a second tap does not start another opening
    // and closeView reaches it as well.
    return shown<OperateActivityHallView>() != nullptr || view<OperateActivityHallView>().isLoading();
}

void OperateActivityCtrl::openCrossCostView() {
    const OperateKindHooks* kind = OperateKinds::find(ACT_CROSS_XIAOFEI);
    if (kind && kind->openWindow) kind->openWindow();
}

std::optional<EventTerm> OperateActivityCtrl::getCrossCostData() const {
    const auto& record = _model.getCrossCostData();
    if (!record) return std::nullopt;
    return EventTerm{static_cast<int>(record->id), record->end_time};
}

void OperateActivityCtrl::onMainUiOpen() {
    // Outside the PLAY state neither the buttons nor the timer is started. Inside it this can run
    // at each opening of the main screen, so both calls have to bear repeating.
    if (!GameState::instance->isIn(GameState::State::PLAY)) return;
    updateButtons();
    checkRedPoint();
}

// Red dots and what changes them ------------------------------------------------------------------------------------

void OperateActivityCtrl::checkRedPoint() {
    // Without this, each further opening of the main screen would leave one more repeating timer
    // behind, and the reports would multiply.
    if (_checkTimeId) removeTimer(*_checkTimeId);
    _checkTimeId = addTimer(
        kRedPointMs, [this] { _model.checkOpenAcPanelRedPoint(); }, sys::kRepeat);
}

void OperateActivityCtrl::onBagChanged() {
    _model.checkTreasureRed();
    // An exchange's dot depends on the items held, so it is worked out again for each exchange
    // event still running. One that has ended keeps its last flag.
    for (const proto::ActTerm& entry : _model.getOpenUpData()) {
        if (typeOf(entry.id) == ACT_ITEM_EXCHANGE && isRunning(entry)) _model.checkAllItemCanExchange(entry.id);
    }
    _model.checkTurnTableRedPoint();
}

void OperateActivityCtrl::removeAllEffect() {
    _effectCtrl->dispose();
}

}  // namespace game
