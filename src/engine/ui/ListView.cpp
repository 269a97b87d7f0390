/*
 * Lays items end to end along the scroll direction and tells which of them a touch meets. Changes
 * of direction, gravity, margin, size or content lead to `forceDoLayout`, which measures the
 * items, moves them and then resizes the container. With virtual items, bounds are computed from
 * one common size, and nodes are found by their tag instead of their place among the children.
 */
#include "engine/ui/ListView.h"

#include "engine/base/Error.h"

namespace engine {

void ListView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction);
    forceDoLayout();
}

void ListView::setGravity(Gravity gravity) {
    _gravity = gravity;
    forceDoLayout();
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    forceDoLayout();
}

void ListView::insertCustomItem(Owned<Node> item, int index) {
    // Items stand in drawing order, so the new one goes in by the orders of them all.
    std::vector<Node*> items;
    // Gathered before the new item joins the container, so that `index` counts the old items
    // alone.
    for (const auto& child : getContainer().getChildren()) items.push_back(child.get());
    const auto place = items.begin() + std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(place, &pushBackCustomItem(std::move(item)));

    // Three items get the orders -3, -2 and -1, so a child of order 0 still comes after them.
    int order = -static_cast<int>(items.size());
    for (Node* each : items) each->setLocalZOrder(order++);
    forceDoLayout();
}

void ListView::removeItem(int index) {
    if (Node* item = getItem(index)) item->removeFromParent();
}

int ListView::getItemCount() const {
    return _virtual ? _virtual->count : static_cast<int>(getContainer().getChildrenCount());
}

Node* ListView::getItem(int index) const {
    if (index < 0 || index >= getItemCount()) return nullptr;
    return _virtual ? getContainer().findChildByTag(index)
                    : getContainer().getChildren()[static_cast<size_t>(index)].get();
}

Rect ListView::getItemBounds(int index) const {
    if (index < 0 || index >= getItemCount()) fail("the list \"{}\" has no item {}", getName(), index);
    if (!_virtual) return getItem(index)->getBoundingBox();
    // With items 50 long and a margin of 10, item 3 starts 180 along.
    return slotAt(static_cast<float>(index) * (lengthOf(_virtual->size) + _margin), _virtual->size,
                  getInnerContainerSize());
}

void ListView::setVirtualItems(int count, Size size) {
    _virtual = VirtualItems{count, size};
    forceDoLayout();
}

void ListView::scrollToItem(int index, Vec2 positionInView, Vec2 itemAnchor, float seconds) {
    if (index < 0 || index >= getItemCount()) return;
    // Items may have changed size since the last frame, and the target below is computed from
    // their bounds.
    forceDoLayout();
    const Rect item = getItemBounds(index);
    // This is the container position at which the two points meet. To centre an item at y 400, 100
    // high, in a view 300 high: 150 - 400 - 50 = -300.
    scrollTo(getContentSize().at(positionInView) - item.origin - item.size.at(itemAnchor), seconds);
}

void ListView::forceDoLayout() {
    // Counts one margin per item, which is one too many; the surplus comes off below. Three items
    // of 50 with a margin of 10 make 30 + 150 - 10 = 170. An empty list gets the length of the
    // view.
    float length = static_cast<float>(getItemCount()) * (_virtual ? lengthOf(_virtual->size) + _margin : _margin);
    if (!_virtual) {
        for (const auto& item : getContainer().getChildren()) length += lengthOf(item->getBoundingBox().size);
    }
    length = std::max(length - _margin, lengthOf(getContentSize()));
    const Size content = isHorizontal() ? Size{length, getContentSize().height} : Size{getContentSize().width, length};

    if (!_virtual) {
        float before = 0;
        for (const auto& item : getContainer().getChildren()) {
            const Rect box = item->getBoundingBox();
            // Shifting by the difference between slot and box works whatever the item's anchor is.
            // The slot is worked out in the new content size, which the container does not have
            // yet.
            item->setPosition(item->getPosition() + (slotAt(before, box.size, content).origin - box.origin));
            before += lengthOf(box.size) + _margin;
        }
    }
    // Last, because listeners hear of it and may change the items.
    if (content != getInnerContainerSize()) resizeInnerContainer(content);
}

Rect ListView::slotAt(float before, Size size, Size content) const {
    const float across = _gravity == Gravity::START ? 0 : _gravity == Gravity::CENTER ? 0.5f : 1;
    // Y points upwards, so START, at the top of a row, takes the whole spare height, and a column
    // counts down from the content's top.
    if (isHorizontal()) return {{before, (content.height - size.height) * (1 - across)}, size};
    return {{(content.width - size.width) * across, content.height - before - size.height}, size};
}

void ListView::update(float dt) {
    forceDoLayout();
    ScrollView::update(dt);
}

void ListView::onSizeChanged() {
    forceDoLayout();
    ScrollView::onSizeChanged();
}

bool ListView::watchTouch(const Touch& touch) {
    // Once the scroll view takes the touch, it is a drag, and the press is dropped so that its end
    // does not count as a tap.
    const bool takes = ScrollView::watchTouch(touch);
    if (touch.phase == TouchPhase::BEGAN) {
        const int index = findItemAt(touch.location);
        _itemPressed = index >= 0;
        if (_itemPressed) {
            _selectedIndex = index;
            emit(WidgetEvent::ON_SELECTED_ITEM_START);
        }
    } else if (takes) {
        _itemPressed = false;
    } else if (touch.phase == TouchPhase::ENDED && _itemPressed && findItemAt(touch.location) == _selectedIndex) {
        emit(WidgetEvent::ON_SELECTED_ITEM_END);
    }
    return takes;
}

int ListView::findItemAt(Vec2 screenPoint) const {
    const Vec2 point = fromScreen(screenPoint) - getInnerContainerPosition();
    int index = 0;
    for (const auto& item : getContainer().getChildren()) {
        // Hidden items cannot be hit but still count towards the index.
        if (item->isVisible() && item->getBoundingBox().contains(point)) return _virtual ? item->getTag() : index;
        ++index;
    }
    return -1;
}

}  // namespace engine
