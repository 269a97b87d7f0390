/*
 * Fills the recycling list with a sorted copy of the model's reward rows, and does so again on
 * each recharge update. That refill covers the showcase too, so a live figure starts its animation
 * again, while the countdown is started just once an opening.
 */
#include "game/operateActivity/OperateRechargeView.h"

#include <algorithm>

#include "engine/ui/ListView.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"

namespace game {
namespace {

/// Rows that can be in view at once; the list keeps one template more.
constexpr int kOperateRechargeViewVisibleRows = 7;

const OperatePageRegistration<OperateRechargeView> kOperateRechargeViewPage(OperateActivityType::ACT_RECHARGE);

}  // namespace

void OperateRechargeView::init() {
    _uiPath = "src/data/ui/operateActivity/OperateRechargeUI";
}

void OperateRechargeView::openViewCallBack() {
    // Made before `setData`, which hands its rows to `_list` unchecked.
    _list = util::Tools::listViewOptimize<OperateRechargeItem>(get<engine::ListView>("listView"),
                                                               kOperateRechargeViewVisibleRows);
    listen(OperateActivityEvent::RECHARGE_UPDATE, &OperateRechargeView::updateData);
    setData();
    setActTime();
}

void OperateRechargeView::setData() {
    fillShowcase();
    const std::vector<OperateRow>* rewards = model().getRechargeData(actId());
    // A copy, because the model is read-only here and the list takes its rows by move; no data
    // gives an empty list.
    std::vector<OperateRow> rows = rewards ? *rewards : std::vector<OperateRow>{};
    std::ranges::stable_sort(rows, {}, &OperateRow::lib_id);
    _list->initItems(std::move(rows));
}

}  // namespace game
