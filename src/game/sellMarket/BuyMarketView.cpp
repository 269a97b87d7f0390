/*
 * Shows one market category at a time. A click in the tree stores the category's key and requests
 * its listings through SellMarketCtrl; the answer comes back as the MARKET_LIST event and fills
 * the recycled rows. `_index` is the category asked for and `_shownIndex` the one drawn, and the
 * difference between them decides whether the list starts afresh. The time of the last refresh is
 * kept by SellMarketCtrl, so the button's rest outlasts this view.
 */
#include "game/sellMarket/BuyMarketView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MarketData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sellMarket/SellMarketEvent.h"
#include "game/sellMarket/SellMarketTexts.h"
#include "sys/Time.h"
#include "util/BtnTree.h"

namespace game {
namespace {

constexpr float kRowGap = 3;
/// The rows that the list has room for; a category may hold many more.
constexpr int kRowLimit = 6;

util::BtnTree::ButtonLook categoryLook() {
    return {.tab_n = "three_tab_n.png",
            .tab_s = "three_tab_s.png",
            .size = {133, 50},
            .color = engine::Color::rgb(0xfbecb9),
            .space_y = 13,
            .fontSize = 22};
}

util::BtnTree::ButtonLook subCategoryLook() {
    return {.tab_n = "three_tab_n.png",
            .tab_s = "three_tab_s.png",
            .size = {109, 40},
            .color = engine::Color::rgb(0xf3e9cf),
            .space_y = 5,
            .fontSize = 20,
            .offSet_X = 10};
}

}  // namespace

void BuyMarketView::init() {
    _uiPath = "src/data/ui/sellMarket/BuyMarketUI";
    on("flushButtonOnClick", &BuyMarketView::flushButtonOnClick);
}

void BuyMarketView::openViewCallBack() {
    listen(RoleInfoEvent::changeOf(&Attributes::assets_gold), &BuyMarketView::updateGold);
    listen(SellMarketEvent::MARKET_LIST, &BuyMarketView::updateItemList);
    _index = getParam().category;
    // The row list below is made anew, so the first answer has to go through initItems(), even for
    // the category shown before closing.
    _shownIndex.reset();
    auto& list = get<engine::ListView>("ItemlistView");
    list.setItemsMargin(kRowGap);
    listReward = util::Tools::listViewOptimize<SellItem>(list, kRowLimit);
    listReward->setEmptyHint();
    showBtnTree();
    updateGold();
    updateFlushBtnState();
}

void BuyMarketView::closeViewCallBack() {
    if (listReward) listReward->cleanItems();
    _btnTree = {};
}

void BuyMarketView::showBtnTree() {
    std::vector<util::BtnTree::Entry> entries;
    for (const auto& [big, category] : SellMarketCtrl::instance->getTempBtnList()) {
        util::BtnTree::Entry& entry = entries.emplace_back(util::BtnTree::Entry{category.titleName, {}});
        for (const auto& [small, title] : category.treeList) entry.treeList.push_back(title);
    }
    auto& list = get<engine::ListView>("TablistView");
    // The list may still hold the tree of an earlier opening.
    list.removeAllItems();
    util::BtnTree::Param param{.callback = [this](int big, int small) { btnTreeClick(big, small); },
                               .triangle = true,
                               .bigBtnParam = categoryLook(),
                               .smallBtnParam = subCategoryLook()};
    _btnTree = list.getContainer().add<util::BtnTree>(std::move(param), std::move(entries), _index);
    _btnTree->open();
}

void BuyMarketView::btnTreeClick(int big, int small) {
    // `_shownIndex` is left alone until the answer arrives; updateItemList() needs the old value
    // to see that the category changed.
    _index = config::marketCategoryKey(big, small);
    SellMarketCtrl::instance->sendGetMarketInfo(_index);
}

// With key 3 shown and 4 clicked, the two differ and the list is started anew; a refresh of 4 then
// finds them equal and replaces the rows. An empty `_shownIndex` equals no key, so the first list
// is started anew too.
void BuyMarketView::updateItemList(const MarketList& listings) {
    // The category shown again, as after a purchase or a refresh, keeps the player's place in its list.
    _shownIndex == _index ? listReward->replaceItems(listings) : listReward->initItems(listings);
    _shownIndex = _index;
    updateFlushBtnState();
}

void BuyMarketView::updateGold() {
    setText("number_1", std::to_string(MainRoleVo::instance->assets_gold));
}

void BuyMarketView::flushButtonOnClick() {
    SellMarketCtrl& ctrl = *SellMarketCtrl::instance;
    // Stored before the request: the button is redrawn when the listings arrive, and
    // updateFlushBtnState() then reads this time.
    ctrl.setClickTime(SellMarketModel::kRefreshKey, sys::Time::instance->getServerTime());
    ctrl.sendGetMarketInfo(_index);
}

void BuyMarketView::updateFlushBtnState() {
    _flushCooldown.show(button("flushButton"), config::lang[SellMarketTexts::kRefresh],
                        SellMarketCtrl::instance->getBtnClickTime(SellMarketModel::kRefreshKey), kFlushCd,
                        util::CooldownForm::Appended);
}

}  // namespace game
