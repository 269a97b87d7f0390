/*
 * Shows many rows through a ring of at most `_limit` + 1 templates, each in a holder node. A
 * change of the rows first fills the ring, then tells the widget the new count and size, and
 * `flush` moves the holders to the rows in view; scrolling calls `flush` alone. Slots are not
 * dropped when rows go, only hidden, until `cleanItems`.
 */
#include "game/base/list/RecyclingList.h"

namespace util {

RecyclingListCore::RecyclingListCore(engine::ListView& list, int limit, float offsetX)
    : _list(list), _limit(std::max(limit, 0)), _offsetX(offsetX) {
    const engine::Handle<RecyclingListCore> self = *this;
    list.addEventListener(nullptr);
    list.removeAllItems();
    list.setVirtualItems(0, {});
    list.addEventListener([self](engine::Widget&, engine::WidgetEvent event) { self->onWidgetEvent(event); });
    list.addCleanupListener([self] {
        if (self) self->cleanItems();
    });
}

void RecyclingListCore::cleanItems() {
    clearRows();
    // The member is already empty while the old templates close, so a call back into the list
    // finds none of them.
    std::exchange(_itemList, {});
    _list->removeAllItems();
    _list->setVirtualItems(0, {});
    showEmptyHint();
}

void RecyclingListCore::addSlot() {
    const int row = getItemCount() + 1;
    engine::Owned<game::UITemplate> item = makeItem();
    item->setIndex(row);
    giveRecord(*item, row);
    // Measured after the record is given, as a template may size itself to it.
    _itemSize = item->root().getContentSize();

    engine::Node& holder = _list->getContainer().add();
    item->root().setPosition(_offsetX, 0);
    item->setParent(&holder);
    _itemList.push_back({std::move(item), holder, row});
}

void RecyclingListCore::onRowCountChanged(bool force) {
    while (getItemCount() < std::min(getRowCount(), _limit + 1)) addSlot();

    // The widget reports its move at once, and one pass over the templates is enough.
    _resizing = true;
    _list->setVirtualItems(getRowCount(), _itemSize);
    _resizing = false;
    // Forced when records moved under the same numbers: after row 2 is deleted, its slot still
    // says 2 but needs the record that was row 3's.
    flush(force);
    showEmptyHint();
}

void RecyclingListCore::onWidgetEvent(engine::WidgetEvent event) {
    if (const auto callback = _onScrollEvent) callback(event);
    // With no more than `_limit` rows the first row is 1 wherever the list stands, so there is
    // nothing to rebind.
    if (event == engine::WidgetEvent::CONTAINER_MOVED && !_resizing && getRowCount() > _limit) flush();
}

int RecyclingListCore::getFirstRow() const {
    const bool horizontal = _list->getDirection() == engine::ScrollDirection::HORIZONTAL;
    const float scrolled = horizontal ? _list->getScrollOffset().x : _list->getScrollOffset().y;
    const float pitch = std::max((horizontal ? _itemSize.width : _itemSize.height) + _list->getItemsMargin(), 1.f);
    // With a pitch of 110, an offset of 250 gives row 3. For 20 rows and a limit of 5 the highest
    // result is 16.
    return 1 + std::clamp(static_cast<int>(scrolled / pitch), 0, std::max(getRowCount() - _limit, 0));
}

game::UITemplate* RecyclingListCore::findItem(int row) const {
    const auto slot = std::ranges::find(_itemList, row, &Slot::row);
    return slot == _itemList.end() ? nullptr : slot->item.get();
}

void RecyclingListCore::flush(bool force) {
    const int first = getFirstRow();
    for (int row = first; row < first + getItemCount(); ++row) {
        // With 6 slots, going from first row 1 to 3 leaves rows 3 to 6 in slots 2 to 5, and only
        // slots 0 and 1 take new rows, 7 and 8.
        Slot& slot = _itemList[static_cast<size_t>((row - 1) % getItemCount())];
        const bool exists = hasRow(row);
        // A hidden slot holds 0, which no row has, so it is bound afresh when it comes back.
        const bool changed = std::exchange(slot.row, exists ? row : 0) != row;
        slot.holder->setVisible(exists);
        slot.holder->setTag(slot.row - 1);
        if (!exists) continue;

        const engine::Rect bounds = _list->getItemBounds(row - 1);
        slot.holder->setPosition(bounds.origin);
        slot.holder->setContentSize(bounds.size);
        if (changed || force) {
            slot.item->setIndex(row);
            giveRecord(*slot.item, row);
        }
    }
}

}  // namespace util
