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
    showHeads(false);
    setVisible("wuImg", true);
    follow(HongBaoEvent::SYNC_HONGBAO_HIS_LIST, &HongBaoHisListView::updateList);
    HongBaoCtrl::instance->getMyHisList();
}

void HongBaoHisListView::onShown() {
    follow(HongBaoEvent::SYNC_HONGBAO_HIS_LIST, &HongBaoHisListView::updateList);
    updateList();
}

void HongBaoHisListView::showHeads(bool shown) {
    for (const char* head : {"Text_1", "Text_1_0", "Text_1_1"}) setVisible(head, shown);
}

void HongBaoHisListView::updateList() {
    const std::vector<proto::U15449::Grab>& grabs = HongBaoCtrl::instance->dataModel().getMyHisList().list;
    setVisible("wuImg", grabs.empty());
    showHeads(!grabs.empty());
    _rows->initItems(grabs);
}

}  // namespace game
