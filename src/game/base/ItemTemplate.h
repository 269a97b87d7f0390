// A cell of a list or grid: a template with a selected state and, through `ItemOf`, a record that it shows.
#pragma once

#include <optional>

#include "game/base/UITemplate.h"

namespace game {

class ItemTemplate : public UITemplate {
public:
    /// Redraws the cell, if it is open.
    void flush();

    void setSelect(bool selected);
    bool isSelect() const { return _isSelect; }
    /// Whether being selected shows a frame around the cell.
    void setIsShowSelect(bool show) { _isShowSelect = show; }

    // These three need a layout whose root is a widget.
    /// Makes the root touchable and replaces its click listener.
    void addClickEventListener(std::function<void()> listener);
    void setTouchEnabled(bool enabled) { rootWidget().setTouchEnabled(enabled); }
    void setSwallowTouches(bool swallows) { rootWidget().setSwallowTouches(swallows); }

protected:
    virtual void onFlush() {}
    virtual void selectChange(bool /*isSelected*/) {}
    /// Adds the selection frame to the root.
    virtual engine::Node& createSelectBox();

private:
    engine::Widget& rootWidget() const { return engine::checkedCast<engine::Widget>(root()); }

    bool _isSelect = false;
    bool _isShowSelect = false;
    engine::Handle<engine::Node> _selectRes;
};

template <class Record>
class ItemOf : public ItemTemplate {
public:
    using Data = Record;

    /// None empties the cell.
    void setData(std::optional<Record> data) {
        _data = std::move(data);
        flush();
    }
    const std::optional<Record>& getData() const { return _data; }

protected:
    /// Throws when the cell is empty.
    const Record& data() const { return _data.value(); }

private:
    std::optional<Record> _data;
};

}  // namespace game
