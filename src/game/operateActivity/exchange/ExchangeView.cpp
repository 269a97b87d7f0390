/*
 * Registers the item exchange page and gives its list one row for each configured exchange. The
 * list is built before setData fills it, and the page listens to nothing itself.
 */
#include "game/operateActivity/exchange/ExchangeView.h"

#include "game/operateActivity/OperateActivityModel.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

const OperatePageRegistration<ExchangeView> kExchangeViewPage(OperateActivityType::ACT_ITEM_EXCHANGE);

/// Seven rows show at once; one more scrolls in.
constexpr int kExchangeViewVisibleRows = 7;

}  // namespace

void ExchangeView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateExchangeUI";
}

void ExchangeView::openViewCallBack() {
    _rows = util::Tools::listViewOptimize<ExchangeItem>(get<engine::ListView>("listView"), kExchangeViewVisibleRows);
    setData();
    setActTime();
}

void ExchangeView::setData() {
    showAd();
    std::vector<ExchangeRow> exchanges;
    if (const OperateConfig* config = model().getActCfgData(actId())) {
        // Each row carries its event id along, because ExchangeItem asks the model and sends its
        // request by event and lib together. Without a description the list is empty.
        for (const OperateRow& row : config->libs) exchanges.push_back({.actId = actId(), .row = row});
    }
    _rows->initItems(std::move(exchanges));
}

}  // namespace game
