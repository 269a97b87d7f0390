/*
 * Draws one flash-sale row and buys it. `reset` keeps a copy of the row, from which the click
 * later takes the price, so what is confirmed matches what was drawn. The request itself leaves
 * only from the callback given to `spendDiamond`.
 */
#include "game/shop/FlashScaleQuickItem.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/common/GameItem.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/shop/ShopTexts.h"
#include "game/tools/Costs.h"
#include "util/tools/QualityPlate.h"

namespace game {
namespace {

constexpr int kBought = 2;

// Only the first entry of a cost list counts, both for display and for the purchase; an empty list
// gives 0.
int64_t firstCount(const config::Losses& amounts) {
    return amounts.empty() ? 0 : amounts.front().num;
}

}  // namespace

void FlashScaleQuickItem::init() {
    _uiPath = "src/data/ui/shop/FlashScaleQuickItem";
    on("buyBtnClick", &FlashScaleQuickItem::buyBtnClick);
}

void FlashScaleQuickItem::reset(const FlashSaleRow& row) {
    _row = row;
    auto& cell = nested<GameItem>("item");
    if (row.gain.empty()) {
        cell.clearData();
    } else {
        cell.setData(ItemInfo(row.gain.front()));
    }
    cell.setSaleFlag(row.sale_img != 0, row.sale_img);
    // A row without a gain, or whose item is not in the table, still draws, with a blank name and
    // the plate of colour 1.
    const config::ItemRow* item = row.gain.empty() ? nullptr : config::ItemData.DATA1.find(row.gain.front().base_id);
    setText("name_txt", item ? item->name : std::string());
    util::Tools::setQualityPlate(node("color_img"), item ? item->color : 1);
    setText("before_price_txt", std::to_string(firstCount(row.before_price)));
    setText("now_price_txt", std::to_string(firstCount(row.loss)));

    engine::Button& buy = button("buy_btn");
    const bool bought = row.state == kBought;
    buy.setEnabled(!bought);
    buy.setTitleText(bought ? config::lang[ShopTexts::kFlashBought] : "购  买");
}

void FlashScaleQuickItem::buyBtnClick() {
    const int64_t price = firstCount(_row.loss);
    // The callback captures its own copy, since `_row` may hold another sale by the time it runs.
    const FlashSaleRow row = _row;
    util::Tools::spendDiamond(price, config::lang.format(ShopTexts::kFlashConfirm, price),
                              [row] { OpenActivityCtrl::instance->sendReceive(row.realid, row.base); });
}

}  // namespace game
