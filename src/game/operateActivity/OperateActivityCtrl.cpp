#include "game/operateActivity/OperateActivityCtrl.h"

#include <algorithm>
#include <set>

#include "data/cfg/ActSrvYunData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/GameEvent.h"
#include "game/bag/BagChange.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/base/HudTypes.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/guild/GuildEvent.h"
#include "game/hongbao/HongBaoCtrl.h"
#include "game/hongbao/HongBaoEvent.h"
#include "game/login/LoginEvent.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/operate/OperateCtl.h"
#include "game/operateActivity/OperateActivityEffectControl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTexts.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperateEventKinds.h"
#include "game/operateActivity/play/OperatePlayWindows.h"
#include "game/scene/livething/MapRules.h"
#include "game/scene/map/MapCtl.h"
#include "game/title/TitleEvent.h"
#include "game/tools/Costs.h"
#include "game/xunBao/XunBaoCtrl.h"
#include "game/xunBao/XunBaoTexts.h"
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
const MapRulesRegistration kMonsterMapRules({SceneType::LIMIT_TIME_MAP}, {.hangPos = [](SceneType) {
                                                return OperateActivityCtrl::instance->getMapMonsterPos();
                                            }});

constexpr double kRedPointMs = 1000;
/// A draw's key for the double-tap guard: its event, then its kind.
constexpr int64_t kDrawKinds = 10;
/// A button's place: its group, then ten for each row of the HUD.
constexpr int kPosPerRow = 10;

/// The newest registration's; null while no hall has registered.
const OperateActivityCtrl::Hall* hall() {
    const auto halls = sys::Registry<OperateActivityCtrl::Hall>::entries();
    return halls.empty() ? nullptr : halls.back();
}

int64_t now() {
    return sys::Time::instance->getServerTime();
}

bool isRunning(const proto::ActTerm& entry) {
    return entry.end_time > now();
}

}  // namespace

OperateActivityCtrl::OperateActivityCtrl() = default;
OperateActivityCtrl::~OperateActivityCtrl() = default;

void OperateActivityCtrl::init() {
    _effectCtrl = std::make_unique<OperateActivityEffectControl>(scope());

    registerGameNetCallback(&OperateActivityCtrl::syncMapCountTime);
    registerGameNetCallback(&OperateActivityCtrl::syncMapViewInfo);
    registerGameNetCallback(&OperateActivityCtrl::syncTreasureHis);
    registerGameNetCallback(&OperateActivityCtrl::syncTurnTableRecordData1);
    registerGameNetCallback(&OperateActivityCtrl::syncTreasureReward, MessageReach::Result);
    registerGameNetCallback(&OperateActivityCtrl::syncIntegralResult);
    registerGameNetCallback(&OperateActivityCtrl::syncGuildData);
    registerGameNetCallback(&OperateActivityCtrl::syncXianGongData);
    registerGameNetCallback(&OperateActivityCtrl::getTimedBagData);
    registerGameNetCallback(&OperateActivityCtrl::syncTurnTableRecordData);
    registerGameNetCallback(&OperateActivityCtrl::syncActivityConfig);
    registerGameNetCallback(&OperateActivityCtrl::syncTimedBagConfig);
    registerGameNetCallback(&OperateActivityCtrl::syncMapConfig);
    registerGameNetCallback(&OperateActivityCtrl::syncTreasureConfig);
    registerGameNetCallback(&OperateActivityCtrl::syncIntegralConfig);
    registerGameNetCallback(&OperateActivityCtrl::syncSnowBossConfig);
    registerGameNetCallback(&OperateActivityCtrl::syncCrossCostData);
    registerGameNetCallback(&OperateActivityCtrl::syncHongBaoData);
    registerGameNetCallback(&OperateActivityCtrl::syncTurnTableCfgData);
    registerGameNetCallback(&OperateActivityCtrl::syncConfig);

    listen(GameEvent::MAIN_UI_IS_OPEN, &OperateActivityCtrl::onMainUiOpen);
    listen(LoginEvent::LoginSuccess, &OperateActivityCtrl::sendActivityIsOpen);
    listenToBag(*this, &OperateActivityCtrl::onBagChanged);
    listen(GuildEvent::GUILD_DATA_UPDATE, [this] {
        onGuildChanged();
        _model.checkXianGongRed();
    });
    listen(TitleEvent::SYNC_TITLE_LIST, [this] {
        for (const proto::ActTerm& entry : _model.getOpenUpData()) {
            if (typeOf(entry.id) == ACT_MARRY_TASK) _model.setMarryRedStatus(entry.id, true);
        }
    });
    listen(HongBaoEvent::SYNC_HONGBAO_LIST, [this] { _model.checkHongBaoRedPoint(); });
    listen(OpenActivityEvent::OPERATED_OPEN_LIST, &OperateActivityCtrl::onLoadActivityIsOpenInfo);
    listen(OpenActivityEvent::OPERATED_ADDED, &OperateActivityCtrl::onLoadAddActivityIsOpen);
    listen(OpenActivityEvent::OPERATED_RECORD, &OperateActivityCtrl::onLoadActivityInfo);
    listen(OpenActivityEvent::OPERATED_CLAIM,
           [this](const proto::U30806& claim) { onLoadActivityResultCallBack(claim.id, claim); });
}

// Open lists and event data -----------------------------------------------------------------------------------------

void OperateActivityCtrl::onLoadActivityIsOpenInfo(const proto::U30802& list) {
    _model.setOpenUpData(list.list);
    _model.cleanCfgData();
    for (const proto::ActTerm& entry : list.list) {
        if (const OperateKindHooks* kind = OperateKinds::find(typeOf(entry.id)); kind && kind->onListed)
            kind->onListed(entry);
        if (typeOf(entry.id) == ACT_CROSS_XIAOFEI)
            _model.setCrossCostData({.id = entry.id, .end_time = entry.end_time});
        OpenActivityCtrl::sendActivityByID(entry.id);
        getConfig(entry.id);
    }
    // The descriptions have just been dropped, so every group button goes until they come back.
    updateButtons();
}

void OperateActivityCtrl::onLoadAddActivityIsOpen(const proto::U30807& list) {
    _model.addOpenUpData(list.list);
    for (const proto::ActTerm& entry : list.list) {
        OpenActivityCtrl::sendActivityByID(entry.id);
        getConfig(entry.id);
    }
}

void OperateActivityCtrl::onLoadActivityInfo(const proto::U30804& record) {
    _model.setServerData(record);
    switch (typeOf(record.id)) {
        case ACT_SHENSHOU_VALLEY:
        case ACT_SHENSHOU_VALLEY_2: getMapCountTime(record.id); return _model.setShenShouValleyData(record);
        case ACT_LOGIN_GIFT: return _model.setLoginGiftData(record);
        case ACT_ITEM_EXCHANGE: return _model.setItemExchangeData(record);
        case ACT_INTEGRAL_TASK: return _model.setIntegralData(record);
        case ACT_TOTALCHARGE: return _model.setTotalChargeData(record);
        case ACT_RECHARGE: return _model.setRechargeData(record);
        case ACT_TASKGIFT: return _model.setTaskGiftServerData(record.id, record);
        case ACT_YUANBAO_JIFEN: return _model.setJifenData(record);
        case ACT_CROSS_XIAOFEI: return _model.setCrossCostData(record);
        case ACT_CROSS_TUANGOU: return _model.checkCrossTuanGouRed(record.id);
        case ACT_HONG_BAO: return _model.setHongBaoServerData(record);
        case ACT_LOVER: _model.setLoverServerData(record); return sys::fire(OperateActivityEvent::LOVER_BUY_ITEM);
        case ACT_RECHARGE_GIFT:
        case ACT_CONSUME_GIFT: return _model.setRechargeGiftServerData(record);
        case ACT_TURN_TABLE: return _model.setTurnTableServerData(record);
        default:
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

void OperateActivityCtrl::getMapCountTime(uint32_t actId) {
    sendGameNetProto(proto::P30811{.act_id = actId});
}

void OperateActivityCtrl::getMapViewInfo() {
    sendGameNetProto(proto::P30812{});
}

void OperateActivityCtrl::enterTimeMap(int actId) {
    if (actId <= 0) return;
    sendGameNetProto(proto::P30815{.act_id = static_cast<uint32_t>(actId)});
}

void OperateActivityCtrl::getTreasureHis(uint32_t actId) {
    sendGameNetProto(proto::P30816{.act_id = actId});
}

void OperateActivityCtrl::getIntegralReward(uint32_t actId, uint32_t id) {
    sendGameNetProto(proto::P30820{.act_id = actId, .id = id});
}

void OperateActivityCtrl::getCollectAward(uint32_t lib) {
    sendGameNetProto(proto::P30805{.lib = lib});
}

// Draws ---------------------------------------------------------------------------------------------------------------

void OperateActivityCtrl::requestTreasure(uint32_t actId, int kind, bool isTurntable, std::function<void()> onSent) {
    const proto::U30853* treasure = isTurntable ? nullptr : _model.getTreasureCfg(actId);
    const proto::U30861& turntable = _model.getTurnTableCfgData();
    if (!isTurntable && !treasure) return engine::logWarning("No draw description for event {}", actId);
    if (isTurntable && turntable.act_id == 0) return engine::logWarning("No turntable description");
    if (!_drawTaps.pass(int64_t{actId} * kDrawKinds + kind)) return;
    const bool once = kind == proto::P30818::kOnce;
    const auto& keys = isTurntable ? (once ? turntable.one_item : turntable.ten_item)
                                   : (once ? treasure->one_item : treasure->ten_item);
    const auto& losses = isTurntable ? (once ? turntable.one_loss : turntable.ten_loss)
                                     : (once ? treasure->one_loss : treasure->ten_loss);
    const auto send = [draw = proto::P30818{.act_id = actId, .type = static_cast<uint8_t>(kind)},
                       onSent = std::move(onSent)] {
        sendGameNetProto(draw);
        if (onSent) onSent();
    };
    if (const proto::ActItem* key = firstOf(keys); key && heldOf(*key) >= key->quantity) return send();
    const proto::ActItem* gold = firstOf(losses);
    if (!gold) return;
    const int question = isTurntable ? OperateActivityTexts::kConfirmGoldTurn : XunBaoTexts::kConfirmGoldDraw;
    util::Tools::spendDiamond(gold->quantity, config::lang.format(question, gold->quantity, once ? 1 : 10), send,
                              std::string(XunBaoCtrl::kGoldQuestionKey));
}

void OperateActivityCtrl::syncTreasureReward(const proto::U30819& result) {
    if (const OperateKindHooks* kind = OperateKinds::find(typeOf(result.act_id)); kind && kind->onDraw)
        return kind->onDraw(result);
    switch (typeOf(result.act_id)) {
        case ACT_TURN_TABLE:
            // A single prize turns the wheel; more show on the result screen.
            if (result.gain.size() <= 1) return sys::fire(OperateActivityEvent::TURN_TABLE_PLAY, result);
            return sys::fire(
                SettlementEvent::OPEN_SETTLEMENT_VIEW,
                SettlementRecord{
                    .viewType = SettlementType::turnTable, .list = settlementGains(result.gain), .others = result});
        default:
            return sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
                             SettlementRecord{.viewType = SettlementType::operateActXunBao,
                                              .list = settlementGains(result.gain),
                                              .others = result});
    }
}

// Server messages -----------------------------------------------------------------------------------------------------

void OperateActivityCtrl::syncMapCountTime(const proto::U30810& countdown) {
    _model.setShenShouCountDownData(countdown);
    sys::fire(OperateActivityEvent::SYNC_MAP_COUNT_TIME);
}

void OperateActivityCtrl::syncMapViewInfo(const proto::U30813& state) {
    _model.setMapViewInfoData(state);
    sys::fire(OperateActivityEvent::SYNC_MAP_VIEW_INFO);
}

void OperateActivityCtrl::syncTreasureHis(const proto::U30817& history) {
    _model.setTreasureHis(history);
    sys::fire(OperateActivityEvent::SYNC_TREASURE_HIS, history.act_id);
}

void OperateActivityCtrl::syncTurnTableRecordData1(const proto::U30826& history) {
    proto::U30817 lines{.act_id = history.act_id};
    for (const auto& line : history.list)
        lines.list.push_back({.time = line.time, .name = line.name, .gain = line.gain, .rank = line.rank});
    _model.setTreasureHis(lines);
    _model.setTurnTableHis(history);
    sys::fire(OperateActivityEvent::SYNC_TREASURE_HIS, history.act_id);
}

void OperateActivityCtrl::syncIntegralResult(const proto::U30821& claim) {
    if (const OperateKindHooks* kind = OperateKinds::find(typeOf(claim.act_id)); kind && kind->onIntegral)
        return kind->onIntegral(claim);
    _model.setIntegralResult(claim);
}

void OperateActivityCtrl::syncGuildData(const proto::U30822& targets) {
    _model.setGuildData(targets);
}

void OperateActivityCtrl::syncXianGongData(const proto::U30823& targets) {
    _model.setXianGongData(targets);
}

void OperateActivityCtrl::getTimedBagData(const proto::U30824& bought) {
    _model.setTimedBagData(bought);
}

void OperateActivityCtrl::syncTurnTableRecordData(const proto::U30825& rain) {
    _effectCtrl->playEff(rain.eff);
}

void OperateActivityCtrl::syncActivityConfig(const proto::U30851& config) {
    _model.setActCfgData(config.act_id, config);
}

void OperateActivityCtrl::syncTimedBagConfig(const proto::U30855& config) {
    _model.setActCfgData(config.act_id, config);
}

void OperateActivityCtrl::syncMapConfig(const proto::U30852& config) {
    _model.setShenShouCfgData(config);
}

void OperateActivityCtrl::syncTreasureConfig(const proto::U30853& config) {
    _model.setTreasureCfg(config);
}

void OperateActivityCtrl::syncIntegralConfig(const proto::U30854& config) {
    _model.setIntegralCfg(config);
}

void OperateActivityCtrl::syncSnowBossConfig(const proto::U30857& config) {
    _model.setSnowBossCfgData(config);
}

void OperateActivityCtrl::syncCrossCostData(const proto::U30859& rewards) {
    _model.setCrossCostReward(rewards);
}

void OperateActivityCtrl::syncHongBaoData(const proto::U30860& config) {
    _model.setHongBaoCfgData(config);
    HongBaoCtrl::instance->getMyHongBao(config.act_id);
}

void OperateActivityCtrl::syncTurnTableCfgData(const proto::U30861& config) {
    _model.setTurnTableCfgData(config);
}

void OperateActivityCtrl::syncConfig(const proto::U30891& config) {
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
    if (configs.empty() && _btnGroup.empty()) return;
    std::set<int> shown;
    for (const auto& [actId, config] : configs) {
        // A description that crossed a list which no longer names its event brings no button back.
        if (!_model.getOpenAcTimeData(actId)) continue;
        const config::OperatedEventRow* row = config::ActSrvYunData.DATA1.find(static_cast<int>(actId));
        const int panel = row ? row->is_open_panel : config::OperatedEventRow::kTabAndButton;
        bool makesButton = panel == config::OperatedEventRow::kTabAndButton;
        if (const OperateKindHooks* kind = OperateKinds::find(typeOf(actId)); kind && kind->countsNow) {
            if (!kind->countsNow()) continue;
        } else {
            makesButton = makesButton || panel == config::OperatedEventRow::kButtonOnly;
        }
        shown.insert(config.group);
        if (_btnGroup.contains(config.group) || !makesButton) continue;
        if (const config::ActivityGroup* group = getCurActivityFunOpenCfg(config.group))
            _btnGroup.emplace(config.group, *group);
    }
    for (const auto& [group, row] : _btnGroup) {
        const ActivityButton button{.index = row.index, .atom = atomOfActivityGroup(group), .group = group};
        if (shown.contains(group)) {
            ActivityButton placed = button;
            placed.pos = group + row.index * kPosPerRow;
            Hud::addActivityButton(placed);
        } else {
            Hud::removeActivityButton(button);
        }
    }
    if (shown.empty()) closeView();
}

const config::ActivityGroup* OperateActivityCtrl::getCurActivityFunOpenCfg(int group) const {
    return config::FunOpenData.DATA9.find(group);
}

// Windows -----------------------------------------------------------------------------------------------------------

void OperateActivityCtrl::openView(std::optional<int> group) {
    const config::ActivityGroup* row = group ? getCurActivityFunOpenCfg(*group) : nullptr;
    const OperateKindHooks* kind = row ? OperateKinds::find(row->act_type) : nullptr;
    if (kind && kind->replacesHall && kind->openWindow) return kind->openWindow();
    if (row && row->act_type == ACT_TURN_TABLE) {
        if (!OperatePlayWindows::turnTableIsOpen()) OperatePlayWindows::openTurnTable(*group);
        return;
    }
    if (hall() && !hall()->isOpen(*this)) hall()->open(*this, group.value_or(0));
}

void OperateActivityCtrl::closeView() {
    if (hall() && hall()->isOpen(*this)) hall()->close(*this);
}

void OperateActivityCtrl::openCrossCostView() {
    const OperateKindHooks* kind = OperateKinds::find(ACT_CROSS_XIAOFEI);
    if (kind && kind->openWindow) kind->openWindow();
}

// The limited-time maps ---------------------------------------------------------------------------------------------

std::optional<engine::Vec2> OperateActivityCtrl::getMapMonsterPos() const {
    const auto& state = _model.getMapViewInfoData();
    if (!state) return std::nullopt;
    const proto::U30852* config = _model.getShenShouCfgData(state->act_id);
    if (!config) return std::nullopt;
    const auto wave = std::ranges::find(config->pos_lis, state->wave, &proto::U30852::Wave::wave);
    // A wave without places gives none, rather than a pick from nothing.
    if (wave == config->pos_lis.end() || wave->pos.empty()) return std::nullopt;
    const auto& place = wave->pos[engine::Random::instance->between(0, static_cast<int>(wave->pos.size()) - 1)];
    return engine::Vec2{place.x, place.y};
}

std::vector<EventTerm> OperateActivityCtrl::getMapCountTimeData() const {
    std::vector<EventTerm> countdowns;
    for (const auto& [actId, countdown] : _model.getMapCountTimeData())
        countdowns.push_back({static_cast<int>(actId), countdown.time});
    return countdowns;
}

bool OperateActivityCtrl::isOpenTimeMap(int actId) const {
    if (actId <= 0) return false;
    const int type = typeOf(static_cast<uint32_t>(actId));
    return (type == ACT_SHENSHOU_VALLEY || type == ACT_SHENSHOU_VALLEY_2) &&
           _model.getOpenAcTimeData(static_cast<uint32_t>(actId)).has_value();
}

std::optional<int> OperateActivityCtrl::getCurTimeMapActId() const {
    const auto& state = _model.getMapViewInfoData();
    if (!state) return std::nullopt;
    return static_cast<int>(state->act_id);
}

std::optional<EventTerm> OperateActivityCtrl::getCrossCostData() const {
    const auto& record = _model.getCrossCostData();
    if (!record) return std::nullopt;
    return EventTerm{static_cast<int>(record->id), record->end_time};
}

void OperateActivityCtrl::onMainUiOpen() {
    if (!GameState::instance->isIn(GameState::State::PLAY)) return;
    updateButtons();
    checkRedPoint();
    const config::SceneRow* map = MapCtl::instance->curMapInfo();
    if (!map) return;
    if (map->type == config::SceneType::NORMAL) {
        if (OperatePlayWindows::mapOverlayIsOpen()) OperatePlayWindows::closeMapOverlay();
        _model.setMapViewInfoData(std::nullopt);
        Hud::showAllUI();
    } else if (map->type == config::SceneType::LIMIT_TIME_MAP) {
        CommonCtrl::instance->cleanView();
        OperateCtl::instance->clearOperate();
        closeView();
        if (OperatePlayWindows::mapOverlayIsOpen()) OperatePlayWindows::closeMapOverlay();
        OperatePlayWindows::openMapOverlay();
        // The main screen's part 2 is none that this client has.
        Hud::hideUI({HudSlot::Fixed, HudSlot::MapPanel, HudSlot::ActivityPanel, HudSlot::NewPanel, HudSlot::BasicPanel,
                     HudSlot::TaskPanel, HudSlot::GuideTaskPanel});
        Hud::showSkillPanel();
    }
}

// Red dots and what changes them ------------------------------------------------------------------------------------

void OperateActivityCtrl::checkRedPoint() {
    if (_checkTimeId) removeTimer(*_checkTimeId);
    _checkTimeId = addTimer(
        kRedPointMs, [this] { _model.checkOpenAcPanelRedPoint(); }, sys::kRepeat);
}

void OperateActivityCtrl::onBagChanged() {
    _model.checkTreasureRed();
    for (const proto::ActTerm& entry : _model.getOpenUpData()) {
        if (typeOf(entry.id) == ACT_ITEM_EXCHANGE && isRunning(entry)) _model.checkAllItemCanExchange(entry.id);
    }
    _model.checkTurnTableRedPoint();
}

void OperateActivityCtrl::onGuildChanged() {
    const auto& list = _model.getOpenUpData();
    const bool running = std::ranges::any_of(
        list, [](const proto::ActTerm& entry) { return typeOf(entry.id) == ACT_GUILD_TASK && isRunning(entry); });
    if (!running) return;
    for (const proto::ActTerm& entry : list) {
        if (typeOf(entry.id) == ACT_GUILD_TASK) getActivityConfig(entry.id);
    }
}

void OperateActivityCtrl::removeAllEffect() {
    _effectCtrl->dispose();
}

}  // namespace game
