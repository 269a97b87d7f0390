/*
 * Asks the grab history once when the page opens and draws it from the data model each time the
 * history event fires. The answer's list goes to the rows as it is, in the server's order.
 */
#include "game/hongbao/HongBaoHisListView.h"

#include "game/base/list/RecyclingList.h"
#include "game/hongbao/HongBaoCtrl.h"
#include "game/hongbao/HongBaoEvent.h"
#include "game/hongbao/HongBaoRows.h"

namespace game {

void HongBaoHisListView::init() {
    _uiPath = "src/data/ui/hongbao/HongBaoHisListUI";
}

void HongBaoHisListView::openViewCallBack() {
    _rows = &util::Tools::listViewOptimize<HongBaoHisListItem>(get<engine::ListView>("ListView_2"), kVisibleRows);
    // The heads stand only over rows; the empty picture shows until the answer and while it has none.
    util::EmptyHint& hint = _rows->setEmptyHint(node("wuImg"));
    for (const char* head : {"Text_1", "Text_1_0", "Text_1_1"}) hint.hideWhileEmpty(node(head));
    // Listening starts before the request goes out, so the answer cannot come unheard.
    follow(HongBaoEvent::SYNC_HONGBAO_HIS_LIST, &HongBaoHisListView::updateList);
    HongBaoCtrl::instance->getMyHisList();
}

// Sends no new request: an answer that came while the page was hidden is already in the model, and
// updateList picks it up.
void HongBaoHisListView::onShown() {
    follow(HongBaoEvent::SYNC_HONGBAO_HIS_LIST, &HongBaoHisListView::updateList);
    updateList();
}

void HongBaoHisListView::updateList() {
    _rows->initItems(HongBaoCtrl::instance->dataModel().getMyHisList().list);
}

}  // namespace game
