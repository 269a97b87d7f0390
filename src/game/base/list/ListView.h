// The plain list: one item for each row, reused when the rows change, with single selection.
//
//     util::ListView<RewardItem> _rewards;
//     _rewards.createView(get<engine::ListView>("list"));
//     _rewards.setDataList(rows);
#pragma once

#include "engine/ui/ListView.h"
#include "game/base/list/ItemList.h"

namespace util {

struct ListViewParam {
    float interval = 4;  ///< The gap between items.
};

class ListViewCore : public ItemList {
public:
    using View = engine::ListView;
    using Param = ListViewParam;

    void createView(View& list, const Param& param = {});
    View& getRoot() const { return static_cast<View&>(widget()); }
    void clean() override;

    /// Gives every item its row again.
    void flush();
    int getItemCount() const { return static_cast<int>(_items.size()); }

    /// Does nothing for a row that is not there or is selected already.
    void selectToIndex(int row);
    void cancelSelect();
    /// -1 for none. It stays when the rows change, even when there is no such row any more.
    int getSelectIndex() const { return _curSelectIndex; }

    /// These two count from 0, as the widget does.
    void jumpToItem(int index, engine::Vec2 positionInView = {}, engine::Vec2 itemAnchor = {}) {
        getRoot().jumpToItem(index, positionInView, itemAnchor);
    }
    void scrollToItem(int index, engine::Vec2 positionInView = {}, engine::Vec2 itemAnchor = {}) {
        getRoot().scrollToItem(index, positionInView, itemAnchor);
    }
    /// One item's height back towards the first row, or on towards the last.
    void scrollToLast() { scrollByItems(-1); }
    void scrollToNext() { scrollByItems(1); }

protected:
    game::ItemTemplate* findItem(int row) const;

    std::function<void(game::ItemTemplate&)> _selectCallBack;

private:
    void onWidgetEvent(engine::WidgetEvent event) override;
    void dropItemsBeyond(int count);
    void scrollByItems(float count);

    std::vector<engine::Owned<game::ItemTemplate>> _items;
    int _curSelectIndex = -1;
};

template <class Item = game::GameItem>
class ListView : public TypedList<ListViewCore, Item> {
public:
    void setDataList(std::vector<typename Item::Data> rows) {
        this->_dataList = std::move(rows);
        this->flush();
    }

    /// `listener` gets each newly selected item.
    void setSelectEventListener(std::function<void(Item&)> listener) {
        this->_selectCallBack = [listener = std::move(listener)](game::ItemTemplate& item) {
            listener(static_cast<Item&>(item));
        };
    }

    // For the items made from now on.
    void setIsShowTips(bool show) {
        _showTips = [show](Item& item) { item.setIsShowTips(show); };
    }
    template <class... Param>
    void setIsShowArrow(bool show, Param... param) {
        _showArrow = [=](Item& item) { item.setIsShowArrow(show, param...); };
    }

    /// Null for a row that is not there.
    Item* getItem(int row) const { return static_cast<Item*>(this->findItem(row)); }
    std::vector<Item*> getAllItem() const {
        std::vector<Item*> items;
        for (int row = 1; row <= this->getItemCount(); ++row) items.push_back(getItem(row));
        return items;
    }

private:
    engine::Owned<game::ItemTemplate> makeItem() override {
        auto item = TypedList<ListViewCore, Item>::makeItem();
        if (_showTips) _showTips(static_cast<Item&>(*item));
        if (_showArrow) _showArrow(static_cast<Item&>(*item));
        return item;
    }

    std::function<void(Item&)> _showTips;
    std::function<void(Item&)> _showArrow;
};

}  // namespace util
