/*
 * Keeps item r - 1 for row r and brings the items in step with the rows on each `flush`, which
 * makes the lacking ones, gives each row's record and drops the surplus from the end. The
 * selection is a row number apart from the items, so it can outlast the item that showed it.
 */
#include "game/base/list/ListView.h"

namespace util {

namespace {

constexpr float kStepSeconds = 0.4f;

}  // namespace

void ListViewCore::createView(View& list, const Param& param) {
    adopt(list);
    list.setItemsMargin(param.interval);
}

void ListViewCore::clean() {
    _curSelectIndex = -1;
    dropItemsBeyond(0);
}

void ListViewCore::flush() {
    for (int row = 1; row <= getRowCount(); ++row) {
        const bool isNew = row > getItemCount();
        if (isNew) _items.emplace_back(makeItem())->setParent(&getRoot().getContainer());
        game::ItemTemplate& item = *findItem(row);
        showRow(item, row);
        // Row 5 may have been selected when the list shrank to 3; once it grows again, the new
        // item 5 is marked, without a callback.
        if (isNew && row == _curSelectIndex) item.setSelect(true);
    }
    dropItemsBeyond(getRowCount());
    showEmptyHint();
    getRoot().forceDoLayout();  // an item may have sized itself to its record
}

void ListViewCore::dropItemsBeyond(int count) {
    while (getItemCount() > count) {
        // Out of the list before it closes, since its hooks may come back here.
        const auto leaving = std::move(_items.back());
        _items.pop_back();
    }
}

game::ItemTemplate* ListViewCore::findItem(int row) const {
    return row < 1 || row > getItemCount() ? nullptr : _items[static_cast<size_t>(row - 1)].get();
}

void ListViewCore::selectToIndex(int row) {
    game::ItemTemplate* item = findItem(row);
    if (!item || row == _curSelectIndex) return;
    item->setSelect(true);
    cancelSelect();
    // Only after `cancelSelect`, which needs the old number to find the old item and leaves -1
    // behind.
    _curSelectIndex = row;
    // Called through a copy, so a listener that sets another one does not destroy the function it
    // runs in.
    if (const auto callback = _selectCallBack) callback(*item);
}

void ListViewCore::cancelSelect() {
    if (game::ItemTemplate* item = findItem(std::exchange(_curSelectIndex, -1))) item->setSelect(false);
}

void ListViewCore::onWidgetEvent(engine::WidgetEvent event) {
    // The widget counts from 0, rows from 1.
    if (event == engine::WidgetEvent::ON_SELECTED_ITEM_END) selectToIndex(getRoot().getCurSelectedIndex() + 1);
}

void ListViewCore::scrollByItems(float count) {
    if (_items.empty()) return;
    const engine::Vec2 step{0, count * _items.front()->root().getContentSize().height};
    getRoot().scrollTo(getRoot().getInnerContainerPosition() + step, kStepSeconds);
}

}  // namespace util
