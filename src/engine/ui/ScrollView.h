// A window onto a larger content node, which the player drags, flings and turns with the mouse wheel. Children belong
// in `getContainer()`. The content's position is that of its bottom-left corner in the view: 0 or less.
#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollAxis.h"

namespace engine {

enum class ScrollDirection { NONE, VERTICAL, HORIZONTAL, BOTH };

class ScrollView : public Panel {
public:
    /// Vertical, clipping and touchable, without bounce.
    ScrollView();

    Node& getContainer() override { return *_content; }
    const Node& getContainer() const { return *_content; }

    virtual void setDirection(ScrollDirection direction) { _direction = direction; }
    ScrollDirection getDirection() const { return _direction; }
    void setBounceEnabled(bool enabled);
    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    /// The bar shows while the content moves.
    void setScrollBarEnabled(bool enabled) { _barEnabled = enabled; }

    /// Never smaller than the view. Brings the content's top-left corner to the view's.
    void setInnerContainerSize(Size size);
    /// As `setInnerContainerSize`, but what is in view stays there, counted from the top left, as far as it can.
    void resizeInnerContainer(Size size);
    Size getInnerContainerSize() const { return _content->getContentSize(); }
    /// Exact, even outside the range.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return _content->getPosition(); }
    /// How far the content has been scrolled from its left edge (x) and from its top (y).
    Vec2 getScrollOffset() const;

    // 0 percent is the top or the left end; targets are limited to the range.

    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0); }
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0); }
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    /// Moves the content to `position`, limited to the range; at once when `seconds` is 0.
    void scrollTo(Vec2 position, float seconds, bool attenuated = true);

    /// Ends inertia, bounce and timed scrolls.
    void stopAutoScroll();
    bool isAutoScrolling() const { return _x.isMoving() || _y.isMoving(); }
    bool isDragging() const { return _dragging; }

protected:
    /// A child of the content has come or gone.
    virtual void onContentChanged() {}
    /// The player has let go; `velocity` is in the view's space.
    virtual void onLetGo(Vec2 velocity);
    virtual void onCameToRest() { emit(WidgetEvent::AUTOSCROLL_ENDED); }

    void update(float dt) override;
    void drawTree(DrawList& list, const DrawState& state) override;
    void onSizeChanged() override { resizeInnerContainer(_wantedSize); }
    void abandonTouch() override;
    bool scrolls() const override { return true; }
    bool watchTouch(const Touch& touch) override;
    bool receiveWheel(Vec2 notches) override;

private:
    class Content;

    bool canScrollX() const;
    bool canScrollY() const;
    bool followTouch(const Touch& touch);
    /// The content node is what counts, since owners move and size it too; the axes take its state before they act.
    void readContent();
    void placeContent(Vec2 position);
    void applyMotion(bool byPlayer);
    void drawBars(DrawList& list, const DrawState& state) const;

    Handle<Node> _content;
    Size _wantedSize;
    ScrollAxis _x;
    ScrollAxis _y;
    ScrollDirection _direction = ScrollDirection::VERTICAL;
    float _barSecondsLeft = 0;
    bool _inertia = true;
    bool _barEnabled = true;
    bool _dragging = false;
};

}  // namespace engine
