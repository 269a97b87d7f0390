/*
 * Shows a long list with few cells: `update` turns the scroll position into a range of indices,
 * releases the cells outside it to a pool and realises the missing ones from there. `createView`
 * comes first, since it measures one cell and the layout follows from that size. `layOut` sizes
 * the container for the whole count and then updates. Selection is kept by index and not by cell,
 * so it outlasts scrolling; `realise` and `showSelection` carry it to the cells in view.
 */
#include "game/base/list/BaseGrid.h"

namespace util {

namespace {

/// A view shows at most this many rows beyond those that fit it whole.
constexpr int kPartRows = 2;

int ceilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

void GridCore::createView(View& scroll, const Param& param) {
    adopt(scroll);
    constexpr Param kDefaults;
    _param = {.count = std::max(param.count, 0),
              .line = std::max(param.line, 1),
              .interval = param.interval < 0 ? kDefaults.interval : param.interval,
              .margin = param.margin < 0 ? kDefaults.margin : param.margin,
              .gap = param.gap};
    scroll.addClickEventListener([self = engine::Handle<GridCore>(*this)] {
        if (self) self->onClick();
    });

    // One cell is made even for a count of 0, because its size is needed for the pitch.
    addIdleCell();
    _itemSize = _idleList.back()->root().getContentSize();

    // A view of 300 with cells of 100 fits 3 rows, so at 4 cells a row the pool is filled up to
    // 20, or to the fixed count if that is smaller. With a count of 0 the rest are made when
    // `realise` finds the pool empty.
    const int rowsInView = static_cast<int>(lengthOf(scroll.getContentSize()) / std::max(lengthOf(_itemSize), 1.f));
    while (std::ssize(_idleList) < std::min((rowsInView + kPartRows) * _param.line, _param.count)) addIdleCell();
    layOut(_param.count);
}

void GridCore::clean() {
    _cellCount = 0;
    _curSelectIndex = -1;
    _multiSelectList.clear();
    // The exchange empties the member before the cells are destroyed, so code that runs as they
    // close finds no half-destroyed list.
    std::exchange(_cells, {});
    std::exchange(_idleList, {});
}

void GridCore::onNewRecords() {
    _multiSelectList.clear();
    flush();
}

void GridCore::flush() {
    showEmptyHint();
    // Only a grid without a fixed count is laid out again, and only when the number of rows
    // changes; `realise` then hands out the records and the selection.
    if (_param.count == 0 && _cellCount != getRowCount()) return layOut(getRowCount());
    for (size_t i = 0; i < _cells.size(); ++i) giveRecord(*_cells[i], _cells[i]->getIndex());
    showSelection();
}

void GridCore::addIdleCell() {
    game::ItemTemplate& cell = *_idleList.emplace_back(makeItem());
    cell.setParent(&widget().getContainer());
    // `getCellCenter` gives the middle of a cell, so the anchor must be there too.
    cell.root().setAnchorPoint(engine::kAnchorCenter);
    cell.root().setVisible(false);
}

void GridCore::layOut(int cellCount) {
    // The range from 1 to 0 is empty, so every cell goes back to the pool.
    releaseCellsOutside(1, 0);
    _cellCount = cellCount;
    const int rows = (cellCount + _param.line - 1) / _param.line;
    // The pitch counts an interval after the last row too, which is taken off. 10 cells at 4 a row
    // make 3 rows; with cells of 100, interval 6 and margin 3 that is 318 - 6 + 6 = 318.
    const float length = static_cast<float>(rows) * getPitch() - _param.interval + 2 * _param.margin;
    widget().setInnerContainerSize(isHorizontal() ? engine::Size{length, 0} : engine::Size{0, length});
    update();
}

engine::Vec2 GridCore::getCellCenter(int index) const {
    const int row = (index - 1) / _param.line;
    const auto place = static_cast<float>((index - 1) % _param.line);
    const auto line = static_cast<float>(_param.line);
    const float along = _param.margin + getPitch() * static_cast<float>(row) + lengthOf(_itemSize) / 2;
    const engine::Size content = widget().getInnerContainerSize();
    if (_param.gap >= 0) {
        const float across = isHorizontal() ? _itemSize.height : _itemSize.width;
        const float from = (across + _param.gap) * place + across / 2;
        // Rows count from the top while y grows from the bottom, hence the subtraction from the
        // height.
        return isHorizontal() ? engine::Vec2{along, from} : engine::Vec2{from, content.height - along};
    }
    if (isHorizontal()) return {along, content.height / (line + 1) * (place + 1)};
    return {content.width / line * (place + 0.5f), content.height - along};
}

void GridCore::onWidgetEvent(engine::WidgetEvent event) {
    if (event == engine::WidgetEvent::CONTAINER_MOVED) update();
}

void GridCore::update() {
    const float view = lengthOf(widget().getContentSize());
    const float range = std::max(lengthOf(widget().getInnerContainerSize()) - view, 0.f);
    const engine::Vec2 offset = widget().getScrollOffset();
    // Clamped, so that pulling the container past its ends does not change the range of rows.
    const float scrolled = std::round(std::clamp(isHorizontal() ? offset.x : offset.y, 0.f, range));

    // The first row that ends at or after the scrolled edge, and below it the last that starts
    // before the far edge. With pitch 106, interval 6, margin 3, a view of 300 and 212 scrolled,
    // these are ceil(2.03) = 3 and ceil(4.80) = 5, so at 4 a row the cells 9 to 20.
    const int firstRow = std::max(ceilToInt((scrolled - _param.margin + _param.interval) / getPitch()), 1);
    const int lastRow = ceilToInt((scrolled + view - _param.margin) / getPitch());
    const int first = (firstRow - 1) * _param.line + 1;
    const int last = lastRow * _param.line;

    // Releasing comes first, so that the loop below can reuse those cells.
    releaseCellsOutside(first, last);
    for (int index = first; index <= std::min(last, _cellCount); ++index) {
        if (!findCell(index)) realise(index);
    }
}

void GridCore::realise(int index) {
    if (_idleList.empty()) addIdleCell();
    // Inserting before the first higher index keeps `_cells` in order, and `selectToIndex` relies
    // on the last one being the highest.
    const auto place = std::ranges::find_if(_cells, [&](const auto& other) { return other->getIndex() > index; });
    game::ItemTemplate& cell = **_cells.insert(place, std::move(_idleList.back()));
    _idleList.pop_back();

    cell.root().setVisible(true);
    cell.root().setTag(index);
    cell.root().setPosition(getCellCenter(index));
    showRow(cell, index);
    if (isSelected(index)) cell.setSelect(true);
}

void GridCore::releaseCellsOutside(int first, int last) {
    for (size_t i = _cells.size(); i-- > 0;) {
        // The size is tested again because `setSelect` runs the cell's own code, which may shorten
        // the list.
        if (i >= _cells.size() || (_cells[i]->getIndex() >= first && _cells[i]->getIndex() <= last)) continue;
        game::ItemTemplate& cell = *_idleList.emplace_back(std::move(_cells[i]));
        _cells.erase(_cells.begin() + static_cast<ptrdiff_t>(i));
        cell.root().setVisible(false);
        cell.setSelect(false);
    }
}

game::ItemTemplate* GridCore::findCell(int index) const {
    const auto cell = std::ranges::find(_cells, index, [](const auto& each) { return each->getIndex(); });
    return cell == _cells.end() ? nullptr : cell->get();
}

void GridCore::onClick() {
    const engine::Touch& touch = widget().getTouch();
    if (!touch.isTap()) return;
    // Brings the touch into the container's coordinates, in which the cells' boxes lie.
    const engine::Vec2 point = widget().fromScreen(touch.location) - widget().getInnerContainerPosition();
    const auto cell =
        std::ranges::find_if(_cells, [&](const auto& each) { return each->root().getBoundingBox().contains(point); });
    if (cell != _cells.end()) selectToIndex((*cell)->getIndex());
}

bool GridCore::isSelected(int index) const {
    return _isCanMultiSelect ? _multiSelectList.contains(index) : index == _curSelectIndex;
}

void GridCore::selectToIndex(int index) {
    // With cells 9 to 20 in view, 21 is refused. 5 is accepted as a single selection, and the
    // callback then gets null; a multiple selection needs the cell itself.
    if (index < 1 || _cells.empty() || index > _cells.back()->getIndex()) return;
    game::ItemTemplate* cell = findCell(index);
    if (_isCanMultiSelect) {
        if (!cell) return;
        // `erase` returns 0 when the index was not selected, and only then is it added.
        if (!_multiSelectList.erase(index)) _multiSelectList.insert(index);
    } else if (std::exchange(_curSelectIndex, index) == index) {
        return;
    }
    showSelection();
    // Calls a copy, so the listener may be replaced while it runs.
    if (const auto callback = _selectCallBack) callback(cell);
}

void GridCore::cancelSelect() {
    _curSelectIndex = -1;
    // Also refreshes the cells for the single selection just cleared; the select callback does not
    // run.
    setMultiSelectList({});
}

void GridCore::setMultiSelectList(std::set<int> indices) {
    _multiSelectList = std::move(indices);
    showSelection();
}

void GridCore::showSelection() {
    for (size_t i = 0; i < _cells.size(); ++i) {
        const bool selected = isSelected(_cells[i]->getIndex());
        if (_cells[i]->isSelect() != selected) _cells[i]->setSelect(selected);
    }
}

}  // namespace util
