/*
 * Supplies two draw result screens with their title, price and repeat action. Both read the U30819
 * reply carried in the settlement record's `others`, take the prices from the events' model, and
 * repeat by closing themselves and sending a new request through OperateTreasureCtrl. The
 * turntable is fixed at ten turns and also disables the repeat when neither key nor gold suffices.
 */
#include "game/operateActivity/SettlementEventDrawViews.h"

#include <any>
#include <string>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_308.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/treasure/OperateTreasureCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/settlement/SettlementTexts.h"
#include "util/tools/NumberText.h"

namespace game {
namespace {

const SettlementViewRegistration<SettlementOperateActivityXunBaoView> kSettlementEventDrawView(
    SettlementType::operateActXunBao);
const SettlementViewRegistration<SettlementOperateActivityTurnTableView> kSettlementTurnTableView(
    SettlementType::turnTable);

constexpr int kEventDrawTen = 10;

std::string drawnItemName(int baseId) {
    // An id that the item table lacks gives an empty name, so the cost line still shows its
    // quantity.
    const config::ItemRow* row = config::ItemData.DATA1.find(baseId);
    return row ? row->name : std::string();
}

/// "消耗：name×count", or nothing without a price.
std::string drawCostLine(int text, const proto::ActItem* price) {
    return price ? config::lang.format(text, drawnItemName(static_cast<int>(price->base_id)), price->quantity) : "";
}

const proto::U30819& drawResult(const SettlementRecord& record) {
    static const proto::U30819 kNone;
    // The pointer form of any_cast gives null instead of throwing when `others` is empty or holds
    // another type. The static empty reply then stands in, so callers can read its fields without
    // a check.
    const auto* result = std::any_cast<proto::U30819>(&record.others);
    return result ? *result : kNone;
}

}  // namespace

// A draw event --------------------------------------------------------------------------------------------------------

std::optional<int64_t> SettlementOperateActivityXunBaoView::points() const {
    return drawResult(getParam()).jifen;
}

DrawAgain SettlementOperateActivityXunBaoView::drawAgain() const {
    const bool single = isSingle();
    DrawAgain again{.title = config::lang.format(SettlementTexts::kEventDrawAgain,
                                                 util::Tools::ConvertNumberToText(single ? 1 : kEventDrawTen))};
    const proto::U30853* config = OperateActivityCtrl::instance->model().getTreasureCfg(drawResult(getParam()).act_id);
    // Without the event's description only the title is filled in and the cost stays unset.
    if (!config) return again;
    const proto::ActItem* key = firstOf(single ? config->one_item : config->ten_item);
    const proto::ActItem* gold = firstOf(single ? config->one_loss : config->ten_loss);
    // The key counts only when the whole price is held: at a price of 10 keys, 9 held shows the
    // gold price and 10 held shows the keys.
    again.cost = drawCostLine(SettlementTexts::kEventDrawCost, key && heldOf(*key) >= key->quantity ? key : gold);
    return again;
}

void SettlementOperateActivityXunBaoView::onDrawAgain() {
    // Both values are read from the view's own record before close(), so the request does not
    // depend on the view still being there.
    const uint32_t actId = drawResult(getParam()).act_id;
    const int kind = isSingle() ? proto::P30818::kOnce : proto::P30818::kTen;
    close();
    OperateTreasureCtrl::instance->requestTreasure(actId, kind);
}

// The turntable -------------------------------------------------------------------------------------------------------

DrawAgain SettlementOperateActivityTurnTableView::drawAgain() const {
    DrawAgain again{.title = config::lang[SettlementTexts::kTurnAgain]};
    const proto::U30861& config = OperateActivityCtrl::instance->model().getTurnTableCfgData();
    const proto::ActItem* key = firstOf(config.ten_item);
    const proto::ActItem* gold = firstOf(config.ten_loss);
    const bool keyHeld = key && heldOf(*key, true) >= key->quantity;
    again.cost = drawCostLine(SettlementTexts::kDrawCost, keyHeld ? key : gold);
    // Enough keys suffice by themselves; otherwise a gold price must exist and be covered. At 10
    // keys or 1000 gold, 9 keys with 1000 gold enable the button and 9 keys with 999 gold do not.
    again.enabled = keyHeld || (gold && MainRoleVo::instance->assets_gold >= gold->quantity);
    return again;
}

void SettlementOperateActivityTurnTableView::onDrawAgain() {
    const uint32_t actId = drawResult(getParam()).act_id;
    close();
    OperateTreasureCtrl::instance->requestTreasure(actId, proto::P30818::kTen, true);
}

}  // namespace game
