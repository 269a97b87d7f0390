// Numbers a list of tab items from 1, and keeps one of them selected.
#pragma once

#include <vector>

#include "game/common/TabItem.h"

namespace game {

class CommonTabList {
public:
    using Items = std::vector<engine::Handle<TabItem>>;

    CommonTabList() = default;
    CommonTabList(const CommonTabList&) = delete;
    CommonTabList& operator=(const CommonTabList&) = delete;
    ~CommonTabList() { dispose(); }

    /// `callback` hears of each item that becomes the selected one, when the others have been reset.
    void setGroupList(Items items, const TabItem::Callback& callback);
    const Items& getGroupList() const { return _items; }
    /// Forgets the items.
    void dispose();

    /// As a tap on that item would. An index that none has leaves all unselected.
    void selectTab(int index);
    /// The same without the callback.
    void markTab(int index);

private:
    Items _items;
};

}  // namespace game
