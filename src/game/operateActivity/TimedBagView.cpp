#include "game/operateActivity/TimedBagView.h"

#include "engine/ui/ListView.h"
#include "game/operateActivity/ChargePageRules.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

/// Rows that can be in view at once; the list keeps one template more.
constexpr int kTimedBagViewVisibleRows = 7;
constexpr std::string_view kNoBags = "礼包即将上架";

const OperatePageRegistration<TimedBagView> kTimedBagViewPage(OperateActivityType::ACT_TIMEDBAG);

}  // namespace

void TimedBagView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateTimedBagUI";
}

void TimedBagView::openViewCallBack() {
    _list = util::Tools::listViewOptimize<TimedBagItem>(get<engine::ListView>("listView"), kTimedBagViewVisibleRows);
    _list->setEmptyHint(kNoBags);
    listen(OperateActivityEvent::TIMEDBAG_UPDATE, &TimedBagView::setData);
    setData();
    setActTime();
}

void TimedBagView::setData() {
    fillShowcase();
    // Until the event's bags have come the list shows its empty hint.
    const std::vector<OperateRow>* bags = model().getTimedBagDatas(actId());
    std::vector<OperateRow> rows = bags ? *bags : std::vector<OperateRow>{};
    sortTimedBags(rows);
    _list->initItems(std::move(rows));
}

}  // namespace game
