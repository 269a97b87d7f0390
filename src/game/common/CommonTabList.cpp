/*
 * Gives each item its number and a callback that marks it before telling the owner.
 */
#include "game/common/CommonTabList.h"

#include <utility>

namespace game {

void CommonTabList::setGroupList(Items items, const TabItem::Callback& callback) {
    dispose();
    _items = std::move(items);
    int place = 0;
    for (const auto& item : _items) {
        item->initData(++place, [this, callback](int index, TabItem& chosen) {
            markTab(index);
            callback(index, chosen);
        });
    }
}

void CommonTabList::dispose() {
    // The items' callbacks hold `this`, so they are replaced by empty ones before the list goes
    // away or takes other items.
    for (const auto& item : std::exchange(_items, {})) {
        if (item) item->initData(item->getIndex(), {});
    }
}

void CommonTabList::selectTab(int index) {
    if (index < 1 || index > std::ssize(_items)) return markTab(index);
    // Positions count from 1, the vector from 0.
    _items[static_cast<size_t>(index - 1)]->onClickIcon();
}

void CommonTabList::markTab(int index) {
    for (const auto& item : _items) item->setSelected(item->getIndex() == index);
}

}  // namespace game
