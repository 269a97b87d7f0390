/*
 * Keeps an item's selected state and reports a click that changes it.
 */
#include "game/common/TabItem.h"

namespace game {

void TabItem::initData(int index, Callback callback) {
    setIndex(index);
    _callback = std::move(callback);
}

void TabItem::onClickIcon() {
    if (_isSelected) return;
    selectItem();
    // Called through a copy, since the callback may replace `_callback` by `initData` while it
    // runs.
    if (const Callback callback = _callback) callback(getIndex(), *this);
}

void TabItem::setSelected(bool selected) {
    _isSelected = selected;
    showSelected(selected);
}

}  // namespace game
