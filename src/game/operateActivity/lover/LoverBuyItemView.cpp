/*
 * Shows one goods with two purchases, worked out from the bound rows, and asks before buying.
 * setData rebuilds both purchases and the price, and the tap handlers use these stored results. A
 * change of the bond redraws the partner's purchase alone, from the numbers already stored. Price,
 * picture and name come from the first row, while the limits come from the row of each target.
 */
#include "game/operateActivity/lover/LoverBuyItemView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/common/Alerts.h"
#include "game/common/GameItem.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperatePage.h"
#include "game/operateActivity/lover/LoverTexts.h"

namespace game {
namespace {

constexpr uint32_t kLibsPerEvent = 10000;
/// The daily silence of the purchase question.
constexpr std::string_view kReminderKey = "lover";

}  // namespace

void LoverBuyItemView::init() {
    _uiPath = "src/data/ui/operateActivity/LoverBuyItemUI";
    on("buyMe", &LoverBuyItemView::buyMe);
    on("buyShe", &LoverBuyItemView::buyShe);
}

void LoverBuyItemView::openViewCallBack() {
    listen(MarryEvent::GET_OVER_INFO, &LoverBuyItemView::updateInfo);
    setData();
}

void LoverBuyItemView::reset(LoverGoods goods) {
    _param = std::move(goods);
    setData();
}

void LoverBuyItemView::setData() {
    // Clearing first matters when the goods are empty: the method then returns with no row id
    // stored, and buy ignores taps.
    _mine = {};
    _partner = {};
    _price = 0;
    if (_param.empty()) return;
    const OperateRow& first = _param.front();
    // A row id carries its event id above the last four digits: 120003 / 10000 gives event 12.
    const uint32_t actId = first.lib_id / kLibsPerEvent;
    const OperateActivityModel& events = OperateActivityCtrl::instance->model();
    const auto purchaseOf = [&](LoverTarget target) {
        const OperateRow* row = LoverRules::rowFor(_param, target);
        // Without a row for the target the purchase stays at 0 of 0 with no id, which disables its
        // button.
        if (!row) return Purchase{};
        const int64_t limit = LoverRules::limitOf(*row);
        return Purchase{.lib = row->lib_id,
                        .limit = limit,
                        .left = std::max<int64_t>(limit - events.getBuyCount(actId, row->lib_id), 0)};
    };
    _mine = purchaseOf(LoverTarget::Self);
    _partner = purchaseOf(LoverTarget::Partner);

    _price = first.loss.empty() ? 0 : first.loss.front().quantity;
    GameItem& cell = nested<GameItem>("item");
    // A row without rewards, or an item missing from the table, clears the cell and the name, so
    // nothing of an earlier goods remains.
    const config::ItemRow* item =
        first.gain.empty() ? nullptr : config::ItemData.DATA1.find(first.gain.front().base_id);
    if (item) {
        cell.setData(itemsOf(first.gain).front());
    } else {
        cell.clearData();
    }
    setText("Text_8", item ? item->name : "");
    setText("Text_8_0", config::lang.format(LoverTexts::kPrice, _price));
    drawPurchase(_mine, "Text_10", "Button_2", true);
    updateInfo();
}

void LoverBuyItemView::updateInfo() {
    // A bond type of 0 means no partner. The button then stays disabled, though the purchases left
    // are still shown.
    drawPurchase(_partner, "Text_10_0", "Button_2_0", MarryCtrl::instance->getOverData().type != 0);
}

void LoverBuyItemView::drawPurchase(const Purchase& purchase, std::string_view countText, std::string_view buttonName,
                                    bool allowed) const {
    setText(countText, config::lang.format(LoverTexts::kLeft, purchase.left, purchase.limit));
    button(buttonName).setEnabled(allowed && purchase.lib && purchase.limit > 0 && purchase.left > 0);
}

void LoverBuyItemView::buy(const Purchase& purchase) const {
    if (!purchase.lib) return;
    // The server judges the gold and the limit; the cell changes when the event's data next comes.
    const uint32_t lib = *purchase.lib;
    util::Tools::showAlert({.str = config::lang.format(LoverTexts::kConfirmBuy, _price),
                            .key = std::string(kReminderKey),
                            .callback = [lib] { OperateActivityCtrl::instance->getCollectAward(lib); }});
}

}  // namespace game
