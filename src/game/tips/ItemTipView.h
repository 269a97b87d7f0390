// The frame that the five item tips share: the header, the place beside what was touched, the worn piece at its side,
// and the touch outside that closes it. A tip is made for one showing and follows no later change.
#pragma once

#include "game/bag/ItemRecord.h"
#include "game/base/BaseView.h"

namespace game {

struct TipParam {
    ItemInfo item;
    bool tag = false;                    ///< It is the worn piece, shown beside a tip of the bag.
    std::function<void()> openCallback;  ///< Places the tip once it is filled.
};

/// A cell of the bag's grid.
struct BagPlace {
    engine::Rect box;  ///< On the screen.
    int column = 1;    ///< From 1.
};

class ItemTipView : public ViewWith<TipParam> {
public:
    /// `open` only displays an item; this also offers its actions. `worn` is a tip that has been opened before, which
    /// closes with this one.
    void openInBag(const ItemInfo& item, const BagPlace& place, ItemTipView* worn);

    // For the `openCallback`. Wherever it is sent, the panel stays on the screen.

    /// Centres the panel on a point of the screen.
    void setPosition(engine::Vec2 point);
    /// Puts the panel beside `anchor`.
    void fixPosition(const engine::Node& anchor, engine::Vec2 offset);
    /// Moves the tip into a window, with which it then closes.
    void setParent(engine::Node& parent, int zOrder = 0, int tag = 0);

    /// After a moment, so that the touch is over before the layout goes.
    void closeView();

protected:
    /// How `fixPosition` treats this kind of tip.
    struct Placement {
        bool isRightFirst = false;
        /// The room that a panel placed beside a node leaves below itself.
        float bottomMargin = 0;
        float shiftX = 0;
    };

    ItemTipView(std::string_view layoutName, Placement placement);
    void init() override;
    void onRetire() override;

    /// Fills the widgets from `item()`.
    virtual void initValue() = 0;
    /// Takes the actions away from a tip that only displays.
    virtual void hideButton() {}
    /// Where the panel's anchor goes for a cell of the bag.
    virtual engine::Vec2 getBagPosition(const BagPlace& place) const = 0;

    const ItemRecord& item() const { return _data.value(); }
    /// The tip at the side, if there is one.
    const ItemTipView* getWornTip() const { return _tip && _tip->isOpen() ? _tip.get() : nullptr; }
    float getPanelWidth() const { return node("panel").getContentSize().width; }
    /// To the right of a cell up to that column, else to its left.
    float getXBeside(const BagPlace& place, int lastLeftColumn) const;
    /// Just above the cell, within those bounds.
    static float getYAbove(const BagPlace& place, float lowest, float highest);

    /// The quality's banner, and `shown` in the cell.
    void showIcon(const ItemInfo& shown);
    /// The banner, the cell without the copy's marks, the name, the type and the condition.
    void showHeader();
    /// Colours the condition by the steps of advancement lines that it asks for. Returns whether all are reached.
    bool markCondition(engine::Color metColor);
    /// Moves a block down, and the panel's bottom edge with it; up for a negative height.
    void makeRoomAbove(std::string_view block, float height);
    /// Removes a block, and raises the panel's bottom edge.
    void removeBlock(std::string_view block, float height);
    void discardButtonOnClick();

private:
    void openViewCallBack() final;
    void blockTouch(engine::Widget& sender, engine::TouchPhase phase);
    void adoptWornTip();
    void growBy(float height);
    void movePanel(engine::Vec2 position);

    Placement _placement;
    std::optional<ItemRecord> _data;
    std::optional<BagPlace> _bagPlace;
    engine::Handle<ItemTipView> _tip;
};

}  // namespace game
