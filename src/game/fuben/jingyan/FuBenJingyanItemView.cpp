/*
 * Shows two experience potions taken from the first two rows of the buyExp table and spends them
 * through the bag. setData redraws the panel from what the bag holds, at opening and again through
 * the bag listener, so a use or a purchase is reflected without reopening. The button handlers
 * look up the row and the held amount afresh instead of relying on what was last drawn.
 */
#include "game/fuben/jingyan/FuBenJingyanItemView.h"

#include "data/cfg/DungeonExpData.h"
#include "data/cfg/Lang.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/shop/ShopCtrl.h"

namespace game {
namespace {

/// The potion of a row of the table, and how many one use takes; none for a row that the table lacks.
const config::ItemAmount* potionOf(size_t row) {
    const auto& rows = config::DungeonExpData.buyExp;
    // Only the first entry of a row's loss list counts as its potion.
    return row < rows.size() && !rows[row].loss.empty() ? &rows[row].loss.front() : nullptr;
}

int64_t held(const config::ItemAmount& potion) {
    return BagCtrl::instance->getItemNum(potion.base_id);
}

/// Per mille written as a per cent.
int64_t perCent(size_t row) {
    // The row must exist, so callers ask potionOf first. A mul of 1500 gives 150, and the integer
    // division drops a remainder, so 1255 gives 125.
    return config::DungeonExpData.buyExp[row].mul / 10;
}

}  // namespace

void FuBenJingyanItemView::init() {
    _uiPath = "src/data/ui/fuben/jingyan/JingyanItemUI";
    setLayer(sys::Layer::UI);
    on("onButtonAClick", &FuBenJingyanItemView::onButtonAClick);
    on("onButtonBClick", &FuBenJingyanItemView::onButtonBClick);
    on("onClickClose", &FuBenJingyanItemView::close);
}

void FuBenJingyanItemView::openViewCallBack() {
    setVisible("itemImg2", false);
    listenToBag(*this, &FuBenJingyanItemView::setData);
    setData();
}

void FuBenJingyanItemView::setData() {
    if (const config::ItemAmount* first = potionOf(0)) {
        nested<GameItem>("item_1").setData(ItemInfo(*first));
        setText("exp_text_1", config::lang.format(FuBenLobbyTexts::kExpBonus, perCent(0)));
        setText("button_1", config::lang[held(*first) >= first->num ? FuBenLobbyTexts::kUse : FuBenLobbyTexts::kBuy]);
    }
    const config::ItemAmount* second = potionOf(1);
    // A missing second row hides the panel's second half here, before the early return below.
    setVisible("itemImg2", second && held(*second) >= second->num);
    if (!second) return;
    nested<GameItem>("item_2").setData(ItemInfo(*second));
    setText("exp_text_2", config::lang.format(FuBenLobbyTexts::kExpBonus, perCent(1)));
}

void FuBenJingyanItemView::onButtonAClick() {
    const config::ItemAmount* first = potionOf(0);
    if (!first) return;
    const int64_t have = held(*first);
    // The test matches the one that labels the button in setData, so "use" and "buy" do what they
    // say. One use spends the whole num of the row, not a single potion.
    if (have >= first->num) return BagCtrl::instance->useItemByBaseId(first->base_id, first->num);
    ShopCtrl::instance->quickPurchase({.itemId = first->base_id, .num = first->num, .hasNum = have});
}

void FuBenJingyanItemView::onButtonBClick() {
    const config::ItemAmount* second = potionOf(1);
    if (second && held(*second) >= second->num) BagCtrl::instance->useItemByBaseId(second->base_id, second->num);
}

}  // namespace game
