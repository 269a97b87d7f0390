#include "game/sellMarket/SellListView.h"

#include "engine/ui/ListView.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sellMarket/SellMarketEvent.h"

namespace game {
namespace {

constexpr float kSellListViewRowGap = 3;

}  // namespace

void SellListView::init() {
    _uiPath = "src/data/ui/sellMarket/SellListView";
}

void SellListView::openViewCallBack() {
    listReward.createView(get<engine::ListView>("ItemlistView"), {.interval = kSellListViewRowGap});
    listReward.setEmptyHint();
    listen(SellMarketEvent::SELF_SELL_LIST, &SellListView::updateItemList);
}

void SellListView::closeViewCallBack() {
    listReward.clean();
}

void SellListView::updateItemList() {
    listReward.setDataList(SellMarketCtrl::instance->getSelfSellList());
}

}  // namespace game
