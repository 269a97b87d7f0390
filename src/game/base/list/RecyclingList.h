// Shows any number of rows in a list widget with a handful of templates, which move to the rows that come into view.
// A template is opened with its first row and given later ones through `reset(row)`. Rows are counted from 1.
//
//     engine::Handle<util::RecyclingList<MailItem>> _mails;
//     _mails = util::Tools::listViewOptimize<MailItem>(get<engine::ListView>("mailListItem"), 5);
//     _mails->initItems(rows);
#pragma once

#include "engine/ui/ListView.h"
#include "game/base/UITemplate.h"
#include "game/base/list/EmptyHint.h"

namespace util {

class RecyclingListCore : public engine::Object {
public:
    /// Binds the rows that have come into view; when forced, every row in view.
    void flush(bool force = false);
    /// Closes every template and empties the list. Runs by itself when the widget is cleaned up.
    void cleanItems();
    /// `callback` hears each event of the widget before the list does.
    void onScrollEvent(std::function<void(engine::WidgetEvent)> callback) { _onScrollEvent = std::move(callback); }
    engine::ListView& getRoot() const { return *_list; }
    /// Shows the empty picture and `text` over the list while it has no rows.
    EmptyHint& setEmptyHint(std::string_view text = {}) {
        _emptyHint.make(*_list, text);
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
    RecyclingListCore(engine::ListView& list, int limit, float offsetX);

    virtual int getRowCount() const = 0;
    virtual void clearRows() = 0;
    /// A template that is not open yet.
    virtual engine::Owned<game::UITemplate> makeItem() = 0;
    /// Opens the template with that row, or resets it when it is open.
    virtual void giveRecord(game::UITemplate& item, int row) = 0;

    bool hasRow(int position) const { return position >= 1 && position <= getRowCount(); }
    void onRowCountChanged(bool force);
    /// Null unless a template shows that row.
    game::UITemplate* findItem(int row) const;
    int getFirstRow() const;
    int getItemCount() const { return static_cast<int>(_itemList.size()); }

private:
    struct Slot {
        engine::Owned<game::UITemplate> item;
        engine::Handle<engine::Node> holder;
        int row = 0;  ///< 0 while hidden.
    };

    void onWidgetEvent(engine::WidgetEvent event);
    void addSlot();
    void showEmptyHint() { _emptyHint.update(getRowCount() == 0); }

    engine::Handle<engine::ListView> _list;
    int _limit;
    float _offsetX;
    engine::Size _itemSize;
    /// A ring: row r is shown by slot (r - 1) modulo the size.
    std::vector<Slot> _itemList;
    bool _resizing = false;
    std::function<void(engine::WidgetEvent)> _onScrollEvent;
    EmptyHint _emptyHint;
};

/// `Item` is a `game::TemplateWith<Row>` that has `reset(row)`.
template <class Item>
class RecyclingList final : public RecyclingListCore {
public:
    using Row = std::remove_cvref_t<decltype(std::declval<Item>().getParam())>;
    using Factory = std::function<engine::Owned<Item>()>;

    RecyclingList(engine::ListView& list, int limit, float offsetX, Factory factory)
        : RecyclingListCore(list, limit, offsetX), _factory(std::move(factory)) {}

    /// Starts again from the top, with new templates.
    void initItems(std::vector<Row> rows) {
        cleanItems();
        _listData = std::move(rows);
        onRowCountChanged(false);
    }
    /// Shows new rows where the list stands, in the templates it has; a shorter list moves up only as far as it must.
    void replaceItems(std::vector<Row> rows) {
        _listData = std::move(rows);
        onRowCountChanged(true);
    }
    void addItem(Row row) {
        _listData.push_back(std::move(row));
        onRowCountChanged(false);
    }
    /// Appends when there is no row at `position`.
    void insertItem(Row row, int position) {
        _listData.insert(hasRow(position) ? rowAt(position) : _listData.end(), std::move(row));
        onRowCountChanged(_listData.size() > 1);
    }
    // These two do nothing when there is no row at `position`.
    void updateItem(Row row, int position) {
        if (!hasRow(position)) return;
        *rowAt(position) = std::move(row);
        flush(true);
    }
    void deleteItem(int position) {
        if (!hasRow(position)) return;
        _listData.erase(rowAt(position));
        onRowCountChanged(true);
    }

    const std::vector<Row>& getData() const { return _listData; }
    /// The templates that show a row, in the order of their rows.
    std::vector<Item*> getItems() const {
        std::vector<Item*> items;
        for (int row = getFirstRow(), end = row + getItemCount(); row < end; ++row) {
            if (game::UITemplate* item = findItem(row)) items.push_back(static_cast<Item*>(item));
        }
        return items;
    }

private:
    auto rowAt(int position) { return _listData.begin() + (position - 1); }

    int getRowCount() const override { return static_cast<int>(_listData.size()); }
    void clearRows() override { _listData.clear(); }
    engine::Owned<game::UITemplate> makeItem() override { return _factory(); }
    void giveRecord(game::UITemplate& item, int row) override {
        Row record = *rowAt(row);  // a copy, since the template may answer by changing the rows
        item.isOpen() ? static_cast<Item&>(item).reset(std::move(record))
                      : static_cast<Item&>(item).open(std::move(record));
    }

    Factory _factory;
    std::vector<Row> _listData;
};

namespace Tools {

/// Turns `list` into a recycling list, which lives as long as that widget and makes at most `limit` + 1 templates.
/// `limit` must cover the rows that can be in view at once. Templates are constructed from a copy of `argument`, such
/// as a pointer to their owner, and stand `offsetX` from the left.
template <class Item, class Argument = std::monostate>
RecyclingList<Item>& listViewOptimize(engine::ListView& list, int limit, Argument argument = {}, float offsetX = 0) {
    auto made = engine::make<RecyclingList<Item>>(list, limit, offsetX, [=] {
        if constexpr (std::is_same_v<Argument, std::monostate>) {
            return game::create<Item>();
        } else {
            return game::create<Item>(argument);
        }
    });
    return static_cast<RecyclingList<Item>&>(*list.attach<engine::Owned<RecyclingListCore>>(std::move(made)));
}

}  // namespace Tools
}  // namespace util
