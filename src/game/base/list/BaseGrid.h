// A grid of cells in a scroll view, with single or multiple selection. Only the rows in view have cells; the others
// wait in a pool. A tap selects a cell unless the cell swallows the touch itself.
//
//     util::BaseGrid<GoodsItem> _goods;
//     _goods.createView(get<engine::ScrollView>("scroll"), {.line = 4});
//     _goods.setDataList(records);
#pragma once

#include <map>
#include <set>

#include "game/base/list/ItemList.h"

namespace util {

/// "Row" stands for "column" in a horizontal grid. Values out of range are replaced by the defaults.
struct GridParam {
    int count = 0;       ///< A fixed number of cells, empty beyond the records; 0 for one cell a record.
    int line = 1;        ///< Cells in a row.
    float interval = 6;  ///< Between rows.
    float margin = 3;    ///< Before the first row and after the last.
    /// Between the cells of a row, which then stand from the left edge (the bottom, sideways); below 0, each cell
    /// stands in the middle of its share of the width.
    float gap = -1;
};

class GridCore : public ItemList {
public:
    using View = engine::ScrollView;
    using Param = GridParam;

    void createView(View& scroll, const Param& param = {});
    View& getRoot() const { return widget(); }
    void clean() override;

    /// Gives every cell its record again. A new number of cells goes back to the top.
    void flush();

    void setMultiSelect(bool multiple) { _isCanMultiSelect = multiple; }
    /// Selects that cell, or toggles it when several may be selected. Does nothing beyond the cells in view.
    void selectToIndex(int index);
    void cancelSelect();
    /// -1 for none.
    int getSelectIndex() const { return _curSelectIndex; }
    void setMultiSelectList(std::set<int> indices);
    const std::set<int>& getMultiSelectList() const { return _multiSelectList; }

protected:
    void onNewRecords();
    /// Null unless that cell is in view.
    game::ItemTemplate* findCell(int index) const;

    /// Those in view, in order and without gaps.
    std::vector<engine::Owned<game::ItemTemplate>> _cells;
    std::function<void(game::ItemTemplate*)> _selectCallBack;

private:
    void onWidgetEvent(engine::WidgetEvent event) override;
    void onClick();

    bool isHorizontal() const { return widget().getDirection() == engine::ScrollDirection::HORIZONTAL; }
    float lengthOf(engine::Size size) const { return isHorizontal() ? size.width : size.height; }
    float getPitch() const { return std::max(lengthOf(_itemSize) + _param.interval, 1.f); }
    engine::Vec2 getCellCenter(int index) const;
    bool isSelected(int index) const;

    void addIdleCell();
    void layOut(int cellCount);
    void update();
    void realise(int index);
    void releaseCellsOutside(int first, int last);
    void showSelection();

    Param _param;
    engine::Size _itemSize;
    std::vector<engine::Owned<game::ItemTemplate>> _idleList;
    int _cellCount = 0;
    int _curSelectIndex = -1;
    std::set<int> _multiSelectList;
    bool _isCanMultiSelect = false;
};

template <class Item = game::GameItem>
class BaseGrid : public TypedList<GridCore, Item> {
public:
    /// Clears the multiple selection; a single selection stays on its index.
    void setDataList(std::vector<typename Item::Data> records) {
        this->_dataList = std::move(records);
        this->onNewRecords();
    }

    /// `listener` gets the cell whose selection changed, or null when that cell is out of view.
    void setSelectEventListener(std::function<void(Item*)> listener) {
        this->_selectCallBack = [listener = std::move(listener)](game::ItemTemplate* cell) {
            listener(static_cast<Item*>(cell));
        };
    }

    /// Null unless that cell is in view.
    Item* getItem(int index) const { return static_cast<Item*>(this->findCell(index)); }
    /// The cells in view, by index.
    std::map<int, Item*> getItemList() const {
        std::map<int, Item*> cells;
        for (const auto& cell : this->_cells) cells[cell->getIndex()] = static_cast<Item*>(cell.get());
        return cells;
    }
};

}  // namespace util
