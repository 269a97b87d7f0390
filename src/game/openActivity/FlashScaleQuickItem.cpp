/*
 * Shows one sale row and buys it; reset() sets the button's title and state for either outcome, so
 * a cell reused for another row keeps nothing of the last.
 */
#include "game/openActivity/FlashScaleQuickItem.h"

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/common/GameItem.h"
#include "game/openActivity/FlashOffer.h"
#include "game/shop/ShopTexts.h"

namespace game {
namespace {

constexpr int kBought = 2;

}  // namespace

void FlashScaleQuickItem::init() {
    _uiPath = "src/data/ui/shop/FlashScaleQuickItem";
    on("buyBtnClick", &FlashScaleQuickItem::buyBtnClick);
}

void FlashScaleQuickItem::reset(const FlashSaleRow& row) {
    // The buy button reads this copy, so it must change together with what the cell shows.
    _row = row;
    // The list marks only the rows that carry a mark of their own.
    fillFlashOffer(*this, row).setSaleFlag(row.sale_img != 0, row.sale_img);

    engine::Button& buy = button("buy_btn");
    const bool bought = row.state == kBought;
    buy.setEnabled(!bought);
    buy.setTitleText(bought ? config::lang[ShopTexts::kFlashBought] : "购  买");
}

void FlashScaleQuickItem::buyBtnClick() {
    buyFlashOffer(_row);
}

}  // namespace game
