#include "game/operateActivity/OperateActivityCtrl.h"

#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTexts.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/settlement/SettlementEvent.h"
#include "game/tools/Costs.h"
#include "game/turnEgg/TurnEggCtrl.h"
#include "game/xunBao/XunBaoTexts.h"

namespace game {
namespace {

const sys::ModuleRegistration<OperateActivityCtrl> kModule("operateActivity");
const FuncOpenRegistration kEntry("fun_open_operate_activity", {.button = FuncButton::Rows});
const FuncOpenRegistration kMonsters("fun_open_operate_monster", {.button = FuncButton::Rows});

/// The treasure hunt's key: one "not again today" silences the gold question of every draw.
constexpr std::string_view kGoldQuestionKey = "xunBao";

}  // namespace

void OperateActivityCtrl::init() {
    registerGameNetCallback(&OperateActivityCtrl::syncTreasureReward, MessageReach::Result);
    registerGameNetCallback(&OperateActivityCtrl::syncTreasureConfig);
    registerGameNetCallback(&OperateActivityCtrl::syncTurnTableCfgData);
}

std::optional<engine::Vec2> OperateActivityCtrl::getMapMonsterPos() const {
    notBuilt("OperateActivityCtrl::getMapMonsterPos");
    return std::nullopt;
}

void OperateActivityCtrl::openView(int) {
    notBuilt("OperateActivityCtrl::openView");
}

const config::ActivityGroup* OperateActivityCtrl::getCurActivityFunOpenCfg(int) const {
    notBuilt("OperateActivityCtrl::getCurActivityFunOpenCfg");
    return nullptr;
}

std::vector<EventTerm> OperateActivityCtrl::getMapCountTimeData() const {
    notBuilt("OperateActivityCtrl::getMapCountTimeData");
    return {};
}

void OperateActivityCtrl::enterTimeMap(int) {
    notBuilt("OperateActivityCtrl::enterTimeMap");
}

std::optional<EventTerm> OperateActivityCtrl::getCrossCostData() const {
    notBuilt("OperateActivityCtrl::getCrossCostData");
    return {};
}

void OperateActivityCtrl::openCrossCostView() {
    notBuilt("OperateActivityCtrl::openCrossCostView");
}

std::optional<int> OperateActivityCtrl::getCurTimeMapActId() const {
    notBuilt("OperateActivityCtrl::getCurTimeMapActId");
    return std::nullopt;
}

// Draws ---------------------------------------------------------------------------------------------------------------

void OperateActivityCtrl::requestTreasure(uint32_t actId, int kind, bool isTurntable) {
    const proto::U30853* treasure = isTurntable ? nullptr : _model.getTreasureCfg(actId);
    const proto::U30861& turntable = _model.getTurnTableCfgData();
    if (!isTurntable && !treasure) return engine::logWarning("No draw description for event {}", actId);
    if (isTurntable && turntable.act_id == 0) return engine::logWarning("No turntable description");
    const bool once = kind == proto::P30818::kOnce;
    const auto& keys = isTurntable ? (once ? turntable.one_item : turntable.ten_item)
                                   : (once ? treasure->one_item : treasure->ten_item);
    const auto& losses = isTurntable ? (once ? turntable.one_loss : turntable.ten_loss)
                                     : (once ? treasure->one_loss : treasure->ten_loss);
    const proto::P30818 draw{.act_id = actId, .type = static_cast<uint8_t>(kind)};
    if (const proto::ActItem* key = firstOf(keys); key && heldOf(*key, isTurntable) >= key->quantity)
        return sendGameNetProto(draw);
    const proto::ActItem* gold = firstOf(losses);
    if (!gold) return;
    const int question = isTurntable ? OperateActivityTexts::kConfirmGoldTurn : XunBaoTexts::kConfirmGoldDraw;
    util::Tools::spendDiamond(
        gold->quantity, config::lang.format(question, gold->quantity, once ? 1 : 10),
        [draw] { sendGameNetProto(draw); }, std::string(kGoldQuestionKey));
}

void OperateActivityCtrl::syncTreasureReward(const proto::U30819& result) {
    switch (OperateActivityType::typeOf(result.act_id)) {
        case OperateActivityType::ACT_TURN_EGG: return TurnEggCtrl::instance->openSuccessView(true, result);
        case OperateActivityType::ACT_TURN_TABLE:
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

void OperateActivityCtrl::syncTreasureConfig(const proto::U30853& config) {
    _model.setTreasureCfg(config);
}

void OperateActivityCtrl::syncTurnTableCfgData(const proto::U30861& config) {
    _model.setTurnTableCfgData(config);
}

}  // namespace game
