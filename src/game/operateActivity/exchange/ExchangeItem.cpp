/*
 * Draws one exchange row and sends the exchange. The three listeners and reset all end in setData,
 * which redraws the costs and the reward and then calls setNumData for the count and the button.
 * What the row offers is the copy in _param, while the exchanges left and whether one can be made
 * are asked of the model on each draw.
 */
#include "game/operateActivity/exchange/ExchangeItem.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bag/BagChange.h"
#include "game/base/Hud.h"
#include "game/common/GameItem.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/exchange/ExchangeTexts.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr int kLimitInAll = 1;

config::ItemAmount amountOf(const proto::ActItem& item) {
    return {.base_id = static_cast<int>(item.base_id), .bind = item.bind, .num = item.quantity};
}

ItemInfo itemOf(const proto::ActItem& item) {
    return ItemInfo(item.base_id, item.quantity, item.bind);
}

}  // namespace

void ExchangeItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateExchangeItem";
    on("getChargeGift", &ExchangeItem::getChargeGift);
}

void ExchangeItem::openViewCallBack() {
    listen(OperateActivityEvent::SYNC_ITEM_EXCHANGE_DATA, &ExchangeItem::setData);
    listenToBag(*this, &ExchangeItem::setData);
    listen(MainEvent::SYNC_OPERATE_ICON_RED, &ExchangeItem::setData);
    setData();
}

// Only the row's data is replaced here. The listeners are registered on opening, so giving the row
// another exchange does not add them again.
void ExchangeItem::reset(ExchangeRow row) {
    _param = std::move(row);
    setData();
}

void ExchangeItem::setData() {
    const OperateRow& row = _param.row;
    // Cells are named from item_1 while `loss` and `_costs` count from 0. With two costs, cells 1
    // and 2 are filled and cells 3 and 4 are hidden.
    for (int i = 1; i <= kCostCells; ++i) {
        GameItem& cell = nested<GameItem>(fmt::format("item_{}", i));
        CostLine& cost = *_costs[static_cast<size_t>(i - 1)];
        const bool shown = static_cast<size_t>(i) <= row.loss.size();
        // The plus sign before a cell is the cell's child, so it goes with it.
        cell.getRoot()->setVisible(shown);
        if (!shown) {
            // The row may have shown more costs before, so the line of a hidden cell is cleared
            // along with it.
            cost.clear();
            continue;
        }
        const proto::ActItem& loss = row.loss[static_cast<size_t>(i - 1)];
        cell.setData(itemOf(loss));
        cost.show(amountOf(loss), CostLine::countOn(cell));
    }
    GameItem& reward = nested<GameItem>("last_item");
    if (row.gain.empty()) {
        // The cell is emptied so that the reward of an exchange shown earlier does not stay.
        reward.clearData();
    } else {
        reward.setData(itemOf(row.gain.front()));
    }
    setNumData();
}

void ExchangeItem::setNumData() {
    const OperateActivityModel& events = OperateActivityCtrl::instance->model();
    const int64_t left = events.getItemExchangeNum(_param.actId, _param.row.lib_id);
    const int limitText =
        _param.row.typeNumber() == kLimitInAll ? ExchangeTexts::kLeftInAll : ExchangeTexts::kLeftToday;
    setText("Text_6", config::lang.format(limitText, left));
    engine::Button& exchange = button("getChargeBtn");
    // The count is tested first, so the model's check runs only while something is left. One
    // result drives both the button and the dot, which keeps them in step.
    const bool can = left > 0 && events.checkItemCanExchange(_param.actId, _param.row.lib_id);
    exchange.setEnabled(can);
    util::Tools::addRedPoint(exchange, can);
}

void ExchangeItem::getChargeGift() {
    // Only the two ids are sent and the row changes nothing itself; it redraws when one of its
    // listeners fires.
    OpenActivityCtrl::instance->sendReceive(static_cast<int>(_param.row.lib_id), static_cast<int>(_param.actId));
}

}  // namespace game
