/*
 * Moves a ring of at most `maxNum` + 1 items along a tall inner container. `onRowsChanged` sizes
 * the pool and container and places every pooled row again; scrolling goes through `follow`, which
 * places just the rows that entered the pool and then tells the owner. `_firstRow` and the pool
 * size together say which rows have an item, so both must be right before `place` or `findItem` is
 * called.
 */
#include "game/base/list/ScrollView.h"

namespace util {

void ScrollViewCore::createView(View& view, const Param& param) {
    adopt(view);
    _param = param;
}

void ScrollViewCore::clean() {
    _firstRow = 1;
    _selectIndex = 0;
    std::exchange(_items, {});
}

void ScrollViewCore::setSelect(int slot) {
    if (slot >= 1 && slot <= getPoolSize()) select(*_items[static_cast<size_t>(slot - 1)]);
}

void ScrollViewCore::onRowsChanged(bool reset) {
    stopScrollIng();
    // Read before `resizePool`, which may fill the pool and so change the answer.
    const bool toTop = reset || getPoolSize() <= _param.maxNum;
    resizePool();

    // The widget reports the move at once, while the pool is still that of the old rows.
    _resizing = true;
    const engine::Size content{0, getPitch() * static_cast<float>(getRowCount())};
    toTop ? widget().setInnerContainerSize(content) : widget().resizeInnerContainer(content);
    _resizing = false;

    // A shortened list pulls the pool back before anything is placed: with `maxNum` 5 and first
    // row 8, a cut from 20 rows to 10 gives at most 5, so rows 5 to 10. A move forward is left to
    // `follow`, which reports it.
    _firstRow = toTop ? 1 : std::min(_firstRow, getWantedFirstRow());
    for (int row = _firstRow; row <= getItemsMaxTag(); ++row) place(row);
    follow();
    showEmptyHint();
}

void ScrollViewCore::addItem() {
    game::ItemTemplate& item = *_items.emplace_back(makeItem());
    item.setParent(&widget().getContainer());
    item.addClickEventListener([this, &item] { select(item); });
    if (_param.size.empty()) _param.size = item.root().getContentSize();
    // Needs the size set just above. A view of 450 with a pitch of 100 has room for 5 rows, which
    // makes a pool of 6.
    _param.maxNum = std::max(_param.maxNum, static_cast<int>(std::ceil(widget().getContentSize().height / getPitch())));
}

void ScrollViewCore::resizePool() {
    while (getPoolSize() < std::min(getRowCount(), _param.maxNum + 1)) addItem();
    // Another pool size changes which item shows which row, so all rows must be placed again
    // afterwards.
    while (getPoolSize() > getRowCount()) {
        const auto leaving = std::move(_items.back());
        _items.pop_back();
    }
}

game::ItemTemplate* ScrollViewCore::findItem(int row) const {
    // Also turns away every row while the pool is empty, before the modulo would divide by zero.
    if (row < _firstRow || row > getItemsMaxTag()) return nullptr;
    return _items[static_cast<size_t>((row - 1) % getPoolSize())].get();
}

int ScrollViewCore::getWantedFirstRow() const {
    const float bottom = widget().getScrollOffset().y + widget().getContentSize().height;
    // Offset 250, height 450 and pitch 100 give 7, so with `maxNum` 5 the pool starts at row 3 and
    // ends at 8, one past the view. The cap at the row count less one keeps a full pool from
    // running past the last row.
    const int bottomRow = std::min(static_cast<int>(bottom / getPitch()), getRowCount() - 1);
    return std::max(bottomRow - _param.maxNum + 1, 1);
}

void ScrollViewCore::place(int row) {
    game::ItemTemplate* item = findItem(row);
    if (!item) return;
    // Positions count from the bottom: in a container of 1000 with a pitch of 100, row 1 stands at
    // 900 and row 10 at 0.
    item->root().setPositionY(widget().getInnerContainerSize().height - getPitch() * static_cast<float>(row));
    item->root().setTag(row);
    showRow(*item, row);
    // Set either way, since the item may still be marked from the row it showed before.
    item->setSelect(row == _selectIndex);
}

void ScrollViewCore::onWidgetEvent(engine::WidgetEvent event) {
    if (event == engine::WidgetEvent::CONTAINER_MOVED && !_resizing) follow();
}

void ScrollViewCore::follow() {
    if (_items.empty()) return;
    const int to = getWantedFirstRow();
    const int from = std::exchange(_firstRow, to);
    if (from == to) return;

    // Going from 3 to 5 with 6 items, rows 5 to 8 keep theirs and only 9 and 10 are placed.
    const auto isNew = [from, size = getPoolSize()](int row) { return row < from || row >= from + size; };
    for (int row = to; row <= getItemsMaxTag(); ++row) {
        if (isNew(row)) place(row);
    }

    // The pool is whole again before the owner hears anything, since it answers by changing the rows.
    if (game::ItemTemplate* selected = findItem(_selectIndex); selected && isNew(_selectIndex)) select(*selected);
    const auto callback = _scrollCb;
    if (!callback) return;
    // One call for each row passed, even after a jump: from 1 to 3 with `maxNum` 5 reports 6, then
    // 7.
    for (int first = from + 1; first <= to; ++first) callback(ScrollStep::SCROLLVIEW_DOWN, first + _param.maxNum - 1);
    for (int first = from - 1; first >= to; --first) callback(ScrollStep::SCROLLVIEW_UP, first + _param.maxNum - 1);
}

void ScrollViewCore::select(game::ItemTemplate& item) {
    // Read before the callback, which may change the rows and give this item another one or close
    // it; from there on items are looked up by number.
    const int row = item.getIndex();
    if (const auto callback = _itemCb) callback(item);
    if (game::ItemTemplate* previous = findItem(std::exchange(_selectIndex, row))) previous->setSelect(false);
    if (game::ItemTemplate* selected = findItem(row)) selected->setSelect(true);
}

}  // namespace util
