/*
 * Sends the draw requests of the draw events and the turntable, and routes what the server
 * answers. A draw is paid with the key item when enough is held, otherwise with gold after a
 * question. Its result goes to the hook of the event's kind if there is one, else to the wheel or
 * the settlement screen. Descriptions and histories are kept in the model of OperateActivityCtrl,
 * so a draw in an event is refused until syncTreasureConfig has stored its description.
 */
#include "game/operateActivity/treasure/OperateTreasureCtrl.h"

#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "game/common/SettlementEvent.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTexts.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperateEventKinds.h"
#include "game/tools/Costs.h"
#include "game/xunBao/XunBaoCtrl.h"
#include "game/xunBao/XunBaoTexts.h"

namespace game {
namespace {

using namespace OperateActivityType;

const sys::ModuleRegistration<OperateTreasureCtrl> kOperateTreasureCtrlModule("operateTreasure");

/// A draw's key for the double-tap guard: its event, then its kind.
constexpr int64_t kDrawKinds = 10;

}  // namespace

// No message id is passed here: the parameter type of each handler ties it to its message, so
// changing that type changes what is received.
void OperateTreasureCtrl::init() {
    registerGameNetCallback(&OperateTreasureCtrl::syncTreasureHis);
    registerGameNetCallback(&OperateTreasureCtrl::syncTreasureReward, MessageReach::Result);
    registerGameNetCallback(&OperateTreasureCtrl::syncTreasureConfig);
}

void OperateTreasureCtrl::getTreasureHis(uint32_t actId) {
    sendGameNetProto(proto::P30816{.act_id = actId});
}

void OperateTreasureCtrl::requestTreasure(uint32_t actId, int kind, bool isTurntable, std::function<void()> onSent) {
    const OperateActivityModel& model = OperateActivityCtrl::instance->getModel();
    const proto::U30853* treasure = isTurntable ? nullptr : model.getTreasureCfg(actId);
    const proto::U30861& turntable = model.getTurnTableCfgData();
    // `treasure` is null for the turntable by design. The price lookups below dereference it just
    // when `isTurntable` is false, and this check has covered that case.
    if (!isTurntable && !treasure) return engine::logWarning("No draw description for event {}", actId);
    if (isTurntable && turntable.act_id == 0) return engine::logWarning("No turntable description");
    // Event 12 with kind 2 gives the key 122. Keys stay distinct while kinds are below
    // `kDrawKinds`. The guard comes after the description checks, so a refused request does not
    // use up the tap.
    if (!_drawTaps.pass(int64_t{actId} * kDrawKinds + kind)) return;
    const bool once = kind == proto::P30818::kOnce;
    const auto& keys = isTurntable ? (once ? turntable.one_item : turntable.ten_item)
                                   : (once ? treasure->one_item : treasure->ten_item);
    const auto& losses = isTurntable ? (once ? turntable.one_loss : turntable.ten_loss)
                                     : (once ? treasure->one_loss : treasure->ten_loss);
    // The message and `onSent` are captured by value because the gold question may be answered
    // after this method has returned.
    const auto send = [draw = proto::P30818{.act_id = actId, .type = static_cast<uint8_t>(kind)},
                       onSent = std::move(onSent)] {
        sendGameNetProto(draw);
        if (onSent) onSent();
    };
    // Keys and gold are never mixed: with 9 keys held for a price of 10, the whole draw is put to
    // the player in gold.
    if (const proto::ActItem* key = firstOf(keys); key && heldOf(*key) >= key->quantity) return send();
    const proto::ActItem* gold = firstOf(losses);
    if (!gold) return;
    const int question = isTurntable ? OperateActivityTexts::kConfirmGoldTurn : XunBaoTexts::kConfirmGoldDraw;
    // Both kinds of draw pass XunBaoCtrl's question key, so they share whatever answer is
    // remembered under it.
    util::Tools::spendUnboundGold(gold->quantity, config::lang.format(question, gold->quantity, once ? 1 : 10), send,
                                  std::string(XunBaoCtrl::kGoldQuestionKey));
}

void OperateTreasureCtrl::syncTreasureReward(const proto::U30819& result) {
    // A kind with its own `onDraw` takes the result over completely; the switch below is then not
    // reached.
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

// The model is filled before the event fires, so a listener that reads it finds the new history.
void OperateTreasureCtrl::syncTreasureHis(const proto::U30817& history) {
    OperateActivityCtrl::instance->getModel().setTreasureHis(history);
    sys::fire(OperateActivityEvent::SYNC_TREASURE_HIS, history.act_id);
}

void OperateTreasureCtrl::syncTreasureConfig(const proto::U30853& config) {
    OperateActivityCtrl::instance->getModel().setTreasureCfg(config);
}

}  // namespace game
