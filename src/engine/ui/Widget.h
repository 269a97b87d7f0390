// The base of every control: a node that can be pressed, clicked and disabled, reports its events to listeners, and is
// as large as what it shows until it is given a size.
#pragma once

#include <functional>
#include <optional>

#include "engine/input/TouchTarget.h"

namespace engine {

class Picture;

/// What the kinds of widget report besides touches and clicks.
enum class WidgetEvent {
    // List view
    ON_SELECTED_ITEM_START,
    ON_SELECTED_ITEM_END,
    // Scroll, list and page view
    CONTAINER_MOVED,   ///< The content moved, for whatever reason.
    SCROLLING,         ///< The player moved it.
    AUTOSCROLL_ENDED,  ///< It came to rest by itself.
    SCROLL_TO_TOP,
    SCROLL_TO_BOTTOM,
    SCROLL_TO_LEFT,
    SCROLL_TO_RIGHT,
    // Page view
    TURNING,  ///< Another page has become the current one.
    // Check box
    SELECTED,
    UNSELECTED,
    // Slider
    SLIDE_BEGAN,
    PERCENT_CHANGED,
    SLIDE_ENDED,
    SLIDE_CANCELED,  ///< The touch was taken away; the ball stays where it was.
    // Text field
    EDITING_BEGAN,
    TEXT_CHANGED,
    EDITING_ENDED,
};

class Widget : public TouchTarget {
public:
    using ClickCallback = std::function<void(Widget& sender)>;
    using TouchCallback = std::function<void(Widget& sender, TouchPhase phase)>;
    using EventCallback = std::function<void(Widget& sender, WidgetEvent event)>;

    /// Anchored at its centre; panels and scroll views are anchored at their bottom left.
    Widget();

    // A widget has one listener of each kind: adding one replaces the last.

    /// A click is a touch that began and ended on the widget, and that no scroll view took over.
    void addClickEventListener(ClickCallback listener) { _clickListener = std::move(listener); }
    void addClickEventListener(std::function<void()> listener);
    /// A touch that is let go outside the widget counts as cancelled.
    void addTouchEventListener(TouchCallback listener) { _touchListener = std::move(listener); }
    void addEventListener(EventCallback listener) {
        _eventListener = std::make_shared<EventCallback>(std::move(listener));
    }

    /// The touch under way, or the last one.
    const Touch& getTouch() const { return _touch; }
    Vec2 getTouchBeganPosition() const { return _touch.start; }
    Vec2 getTouchEndPosition() const { return _touch.location; }

    /// Touches pass through a disabled widget and its descendants. Sets the brightness too.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// A widget that is not bright looks disabled, whether it is or not.
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    /// Whether it looks pressed. A touch sets this and clears it.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    /// Draws the widget's own pictures without colour.
    void setGrey(bool grey) { _grey = grey; }
    bool isGrey() const { return _grey; }

    void setContentSize(Size size) override;
    /// While true, the widget is as large as what it shows even though it has been given a size.
    void ignoreContentAdaptWithSize(bool ignore);

    /// Where children belong: the widget itself, or the content of one that scrolls.
    virtual Node& getContainer() { return *this; }

protected:
    /// Each phase of a touch on this widget, before the listeners hear of it.
    virtual void onTouch(const Touch&) {}
    /// The widget was highlighted, dimmed or the reverse.
    virtual void onLookChanged() {}

    /// Tells the event listener, under the error guard.
    void emit(WidgetEvent event);
    /// The size of what the widget shows.
    void setNaturalSize(Size size);
    /// The size that was given and holds, if any.
    std::optional<Size> getCustomSize() const { return _ignoresCustomSize ? std::nullopt : _customSize; }
    /// Draws `picture` over `rect`, or else over the whole widget.
    void drawPicture(DrawList& list, const DrawState& state, Picture& picture, bool grey = false,
                     std::optional<Rect> rect = {}) const;

    bool admitsTouchAt(Vec2) const override { return _enabled; }
    void abandonTouch() override { setHighlighted(false); }
    /// Whether a touch that has strayed outside the widget still presses it.
    virtual bool holdsStrayTouch() const { return false; }

private:
    void receiveTouch(const Touch& touch) final;
    void resize();

    ClickCallback _clickListener;
    TouchCallback _touchListener;
    /// Shared, so that each step of a scroll can hold on to it without allocating a copy.
    std::shared_ptr<const EventCallback> _eventListener;
    Touch _touch;
    std::optional<Size> _customSize;
    std::optional<Size> _naturalSize;
    bool _ignoresCustomSize = false;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _grey = false;
};

}  // namespace engine
