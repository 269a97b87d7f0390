/*
 * Shows the list of one relation, its parameter, as recycled rows and keeps them in step with the
 * model. A full report rebuilds the rows; an addition or a removal changes a single row, and
 * events of other kinds are ignored. Each path ends by deciding again whether the hint for an
 * empty page shows.
 */
#include "game/friend/RelationListView.h"

#include <algorithm>

#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendEvent.h"

namespace game {
namespace {

constexpr float kRowGap = 5;
constexpr int kSearchTab = 4;

}  // namespace

void RelationListView::init() {
    _uiPath = "src/data/ui/friend/RelationListViewUI";
    on("btnClickOne", [] { FriendCtrl::instance->selectedTag(kSearchTab); });
}

void RelationListView::openViewCallBack() {
    auto& list = get<engine::ListView>("ItemlistView");
    list.setItemsMargin(kRowGap);
    _rows = util::Tools::listViewOptimize<RelationItem>(list, kRowLimit);
    listen(FriendEvent::FRIEND_BASEINFO_RETURN, &RelationListView::fill);
    listen(FriendEvent::ADD_RELATION_RETURN, &RelationListView::onAdded);
    listen(FriendEvent::REMOVE_RELATION_RETURN, &RelationListView::onRemoved);
    // Lists that came before the page opened raise no further event, so the first filling is done
    // by hand.
    fill();
}

void RelationListView::fill() {
    std::vector<RelationRow> rows;
    for (const RelationRecord& record : FriendCtrl::instance->getRelationList(getParam())) {
        // Each row holds a copy of its record, so a later change in the model shows only through
        // an event.
        rows.push_back({getParam(), record});
    }
    _rows->initItems(std::move(rows));
    showEmpty();
}

void RelationListView::onAdded(Relation type, const RelationRecord& record) {
    if (type != getParam()) return;
    // Positions count from 1, so this is the front, where the model has put the new role.
    _rows->insertItem({type, record}, 1);
    showEmpty();
}

void RelationListView::onRemoved(Relation type, Int64 rid) {
    if (type != getParam()) return;
    const auto& rows = _rows->getData();
    const auto found = std::ranges::find_if(rows, [rid](const RelationRow& row) { return row.playerInfo.rid == rid; });
    // The offset from the beginning counts from 0: the third row has offset 2 and is deleted as
    // item 3. A role without a row changes nothing.
    if (found != rows.end()) _rows->deleteItem(static_cast<int>(found - rows.begin()) + 1);
    showEmpty();
}

void RelationListView::showEmpty() {
    setVisible("Text_1", getParam() == Relation::Friend && _rows->getData().empty());
}

}  // namespace game
