#include "game/operateActivity/lover/OperateLoverView.h"

#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityModel.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

const OperatePageRegistration<OperateLoverView> kPage(OperateActivityType::ACT_LOVER);

/// Seven cells show at once; one more scrolls in.
constexpr int kVisibleRows = 7;

}  // namespace

void OperateLoverView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateLoverUI";
}

void OperateLoverView::openViewCallBack() {
    _goods = util::Tools::listViewOptimize<LoverBuyItemView>(get<engine::ListView>("listView"), kVisibleRows);
    registerEventListener();
    setData();
    setActTime();
}

void OperateLoverView::registerEventListener() {
    // Every daily recharge's recomputation redraws the goods as well, whichever event it was.
    listen(OperateActivityEvent::RECHARGE_UPDATE, &OperateLoverView::updateData);
    listen(OperateActivityEvent::LOVER_BUY_ITEM, &OperateLoverView::updateData);
}

void OperateLoverView::setData() {
    showAd();
    const OperateConfig* config = model().getLoverCfgData(actId());
    _goods->initItems(config ? LoverRules::groupGoods(config->libs) : std::vector<LoverGoods>{});
}

}  // namespace game
