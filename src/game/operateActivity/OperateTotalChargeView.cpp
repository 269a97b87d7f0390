/*
 * Registers the page for the total charge activity type and fills its list from the model. Opening
 * builds the list, subscribes to updates and draws once; each update then runs setData again.
 */
#include "game/operateActivity/OperateTotalChargeView.h"

#include "engine/ui/ListView.h"
#include "game/operateActivity/ChargePageRules.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

/// Rows that can be in view at once; the list keeps one template more.
constexpr int kVisibleRows = 7;

const OperatePageRegistration<OperateTotalChargeView> kPage(OperateActivityType::ACT_TOTALCHARGE);

}  // namespace

void OperateTotalChargeView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateTotalChargeUI";
}

void OperateTotalChargeView::openViewCallBack() {
    // The list has to exist before setData runs, since that ends in _list->initItems.
    _list = util::Tools::listViewOptimize<OperateTotalChargeItem>(get<engine::ListView>("listView"), kVisibleRows);
    listen(OperateActivityEvent::TOTALCHARGE_UPDATE, &OperateTotalChargeView::updateData);
    setData();
    setActTime();
}

void OperateTotalChargeView::setData() {
    fillShowcase({.childArt = true});
    const std::vector<OperateRow>* rewards = model().getTotalChargeDatas(actId());
    // The model's rows are read through a const pointer, so the sort works on a copy. A null
    // pointer gives an empty list.
    std::vector<OperateRow> rows = rewards ? *rewards : std::vector<OperateRow>{};
    sortTotalCharge(rows);
    _list->initItems(std::move(rows));
}

}  // namespace game
