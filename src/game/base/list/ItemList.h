// What the plain list, the scroll list and the grid share: rows of one type, shown by items of one class. Rows are
// counted from 1.
//
// Each of the three is a class without parameters that holds the logic and knows rows only by their number, under
// `TypedList`, which holds the rows and knows the item class.
#pragma once

#include "engine/ui/ScrollView.h"
#include "game/base/ItemTemplate.h"
#include "game/base/list/EmptyHint.h"

namespace game {
class GameItem;
}

namespace util {

class ItemList : public engine::Object {
public:
    /// Closes every item, and forgets them and the selection. Runs by itself when the widget is cleaned up.
    virtual void clean() = 0;

    /// After `createView`: shows the empty picture and `text` over the widget while there are no rows.
    EmptyHint& setEmptyHint(std::string_view text = {}) {
        _emptyHint.make(widget(), text);
        showEmptyHint();
        return _emptyHint;
    }
    /// Shows a node of the layout instead.
    EmptyHint& setEmptyHint(engine::Node& hint) {
        _emptyHint.use(hint);
        showEmptyHint();
        return _emptyHint;
    }

protected:
    virtual int getRowCount() const = 0;
    virtual void clearRows() = 0;
    /// A new item, open and without a parent.
    virtual engine::Owned<game::ItemTemplate> makeItem() = 0;
    /// Gives the item that row's record, or none when there is no such row.
    virtual void giveRecord(game::ItemTemplate& item, int row) = 0;

    /// Starts on `widget` with no rows, keeping its settings and callbacks, and hears its events from now on.
    void adopt(engine::ScrollView& widget);
    virtual void onWidgetEvent(engine::WidgetEvent event) = 0;
    engine::ScrollView& widget() const { return *_widget; }

    /// Gives the item the row's number and record.
    void showRow(game::ItemTemplate& item, int row);
    /// For each change of the rows.
    void showEmptyHint() { _emptyHint.update(getRowCount() == 0); }

private:
    engine::Handle<engine::ScrollView> _widget;
    EmptyHint _emptyHint;
};

template <std::derived_from<ItemList> Core, class Item>
class TypedList : public Core {
public:
    using Row = typename Item::Data;
    using Core::createView;

    /// Makes the widget too.
    void createView(engine::Node& parent, const engine::Rect& frame, const typename Core::Param& param = {},
                    engine::ScrollDirection direction = engine::ScrollDirection::VERTICAL) {
        auto& view = parent.add<typename Core::View>();
        view.setPosition(frame.origin);
        view.setContentSize(frame.size);
        view.setDirection(direction);
        Core::createView(view, param);
    }

    /// What items made from now on are opened with.
    template <class Param>
    void setOpenParam(Param param) {
        _open = [param = std::move(param)](Item& item) { item.open(param); };
    }
    /// `callback` gets each item made from now on, just after it is opened.
    void setCreatItemCallBack(std::function<void(Item&)> callback) { _created = std::move(callback); }

    const std::vector<Row>& getDataList() const { return _dataList; }

protected:
    int getRowCount() const final { return static_cast<int>(_dataList.size()); }
    void clearRows() final { _dataList.clear(); }

    engine::Owned<game::ItemTemplate> makeItem() override {
        engine::Owned<Item> item = game::create<Item>();
        _open ? _open(*item) : item->open();
        if (_created) _created(*item);
        return item;
    }
    void giveRecord(game::ItemTemplate& item, int row) final {
        static_cast<Item&>(item).setData(
            row <= getRowCount() ? std::optional<Row>(_dataList[static_cast<size_t>(row - 1)]) : std::nullopt);
    }

    std::vector<Row> _dataList;

private:
    std::function<void(Item&)> _open;
    std::function<void(Item&)> _created;
};

}  // namespace util
