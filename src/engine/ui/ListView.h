// A scroll view that sets the children of its content, its items, in a column or a row and is as long as they are. A
// tap on an item reports `ON_SELECTED_ITEM_START` and `ON_SELECTED_ITEM_END`. Items are counted from 0.
#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
public:
    /// Where an item stands across the list: at the left or top, in the middle, or at the right or bottom.
    enum class Gravity { START, CENTER, END };

    static constexpr float kScrollSeconds = 1;

    void setDirection(ScrollDirection direction) override;
    void setGravity(Gravity gravity);
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }

    template <class T>
    T& pushBackCustomItem(Owned<T> item) {
        return getContainer().addChild(std::move(item));
    }
    /// An index beyond the items appends.
    void insertCustomItem(Owned<Node> item, int index);
    /// Does nothing for an index that has no item.
    void removeItem(int index);
    void removeLastItem() { removeItem(getItemCount() - 1); }
    void removeAllItems() { getContainer().removeAllChildren(); }

    int getItemCount() const;
    /// Null for an index that has no item.
    Node* getItem(int index) const;
    /// In the content's space. Throws for an index that has no item.
    Rect getItemBounds(int index) const;
    /// The item of the last touch, or -1.
    int getCurSelectedIndex() const { return _selectedIndex; }

    /// From now on the list is laid out as if it had `count` items of one size, and leaves its children alone. Its
    /// owner puts nodes where `getItemBounds` says for the few that show, tagged with their index.
    void setVirtualItems(int count, Size size);

    /// Brings the point `itemAnchor` of the item to the point `positionInView` of the view, both in fractions of their
    /// size, as far as the range allows. Does nothing for an index that has no item.
    void jumpToItem(int index, Vec2 positionInView, Vec2 itemAnchor) {
        scrollToItem(index, positionInView, itemAnchor, 0);
    }
    void scrollToItem(int index, Vec2 positionInView, Vec2 itemAnchor, float seconds = kScrollSeconds);

    /// The list lays itself out when items come and go, and once a frame; this is for a changed size that cannot wait.
    virtual void forceDoLayout();

protected:
    bool isHorizontal() const { return getDirection() == ScrollDirection::HORIZONTAL; }

    void update(float dt) override;
    void onContentChanged() override { forceDoLayout(); }
    void onSizeChanged() override;
    bool watchTouch(const Touch& touch) override;

private:
    struct VirtualItems {
        int count = 0;
        Size size;
    };

    float lengthOf(Size size) const { return isHorizontal() ? size.width : size.height; }
    /// Where an item of `size` lies when `before` is the length taken by those ahead of it.
    Rect slotAt(float before, Size size, Size content) const;
    int findItemAt(Vec2 screenPoint) const;

    std::optional<VirtualItems> _virtual;
    Gravity _gravity = Gravity::START;
    float _margin = 0;
    int _selectedIndex = -1;
    bool _itemPressed = false;
};

}  // namespace engine
