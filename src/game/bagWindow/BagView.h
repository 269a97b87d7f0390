// The bag window. It is built once, hidden, and then only shown and hidden. Whatever the capacity, its grid has eight
// rows of cells, which move to the rows that scroll into view.
#pragma once

#include "game/bag/BagCtrl.h"
#include "game/base/BaseView.h"
#include "util/tools/Cooldown.h"

namespace game {

class BagItem;

class BagView final : public BaseView {
public:
    BagView() : _model(BagCtrl::instance->model()) {}

    // These two do nothing until the window is built.
    void showView(ItemPicker picker);
    void hideView();

private:
    void init() override;
    void openViewCallBack() override;
    /// Redraws the cells where they are, while the window shows.
    void refreshView();

    void buildGrid();
    void sortItems();
    void resetItem();
    void scrollEvent();
    void showRows(int first, int last);
    /// The cell that stands for a place of the grid, counted from 1, while its row has cells.
    BagItem& cellOf(int place) const;

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void tagTouch(engine::Widget& sender, engine::TouchPhase phase);
    void selectTag(BagContainer tag);

    void updateCurrencies();
    void sortButtonOnClick();

    const BagModel& _model;
    BagContainer _tag = BagContainer::All;
    std::map<int, uint32_t> _items;  ///< The copies of the tab, by place in the grid.
    std::vector<engine::Handle<BagItem>> _cells;
    int _maxItemCount = 0;
    float _maxHeight = 0;
    int _firstRow = 0;  ///< The first that has cells, from 0.
    engine::Handle<BagItem> _selectedItem;
    util::CooldownTitle _sortRest{scope()};
    ItemPicker _callback;
};

}  // namespace game
