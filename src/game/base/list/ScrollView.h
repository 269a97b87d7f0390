// A long vertical list of equal rows on a small pool of items, made for rows that arrive page by page: appending keeps
// what is on screen still, and the owner hears how far the player has scrolled. The items' roots must be widgets.
#pragma once

#include "game/base/list/ItemList.h"

namespace util {

enum class ScrollStep { SCROLLVIEW_DOWN, SCROLLVIEW_UP };

struct ScrollViewParam {
    int maxNum = 0;     ///< The pool holds one item more. Raised to the rows that the view has room for.
    float margin = 0;   ///< The gap above each row.
    engine::Size size;  ///< Of an item; when empty, the first item is measured.
};

class ScrollViewCore : public ItemList {
public:
    using View = engine::ScrollView;
    using Param = ScrollViewParam;

    void createView(View& view, const Param& param = {});
    View& getScrollView() const { return widget(); }
    void clean() override;

    /// Selects the item in that slot of the pool, if there is one. After a reset, slot i shows row i.
    void setSelect(int slot);
    /// `callback` hears each time the pool moves on by a row, with the lowest row that is then wholly in view.
    void setScrollCallBack(std::function<void(ScrollStep, int bottomRow)> callback) { _scrollCb = std::move(callback); }
    /// The highest row that has an item; 0 when there are no rows.
    int getItemsMaxTag() const { return _firstRow + getPoolSize() - 1; }
    void stopScrollIng() { widget().stopAutoScroll(); }

protected:
    void onRowsChanged(bool reset);

    std::function<void(game::ItemTemplate&)> _itemCb;

private:
    void onWidgetEvent(engine::WidgetEvent event) override;

    int getPoolSize() const { return static_cast<int>(_items.size()); }
    float getPitch() const { return std::max(_param.size.height + _param.margin, 1.f); }
    /// Null unless the pool covers that row.
    game::ItemTemplate* findItem(int row) const;
    int getWantedFirstRow() const;

    void addItem();
    void resizePool();
    void place(int row);
    void follow();
    void select(game::ItemTemplate& item);

    Param _param;
    /// A ring: row r is shown by item (r - 1) modulo the size.
    std::vector<engine::Owned<game::ItemTemplate>> _items;
    int _firstRow = 1;
    int _selectIndex = 0;
    bool _resizing = false;
    std::function<void(ScrollStep, int)> _scrollCb;
};

template <class Item = game::GameItem>
class ScrollView : public TypedList<ScrollViewCore, Item> {
public:
    using Row = typename Item::Data;

    /// A reset goes back to the top, as does any change while the pool is not full.
    void setDataList(std::vector<Row> rows, bool reset = false) {
        this->_dataList = std::move(rows);
        this->onRowsChanged(reset);
    }
    /// Appends rows where the list stands, as a further page does.
    void addDataList(std::vector<Row> rows) {
        if (rows.empty()) return;
        auto& held = this->_dataList;
        held.insert(held.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        this->onRowsChanged(false);
    }
    /// Appends, unless `position` is that of a row.
    void insertItem(Row row, int position = 0) {
        auto& rows = this->_dataList;
        rows.insert(hasRow(position) ? rows.begin() + (position - 1) : rows.end(), std::move(row));
        this->onRowsChanged(false);
    }
    void removeItem(int position) {
        if (!hasRow(position)) return;
        this->_dataList.erase(this->_dataList.begin() + (position - 1));
        this->onRowsChanged(false);
    }

    /// `callback` hears every selection, also when the selected row comes back into the pool.
    void setItemCallBack(std::function<void(Item&)> callback) {
        this->_itemCb = [callback = std::move(callback)](game::ItemTemplate& item) {
            callback(static_cast<Item&>(item));
        };
    }

private:
    bool hasRow(int position) const { return position >= 1 && position <= this->getRowCount(); }
};

}  // namespace util
