/*
 * Turns the touches that reach a widget into highlighting, touch reports and clicks, and settles
 * how large the widget is. Each touch enters at receiveTouch, which fixes its phase and the
 * highlight, lets the subclass act through onTouch, and then tells the touch listener before the
 * click listener. The size setters only store what they are given and leave the choice between the
 * sizes to resize.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Error.h"
#include "engine/render/Picture.h"

namespace engine {

namespace {

/// Takes a copy, because a listener may replace itself.
template <class Listener, class... Args>
void notify(Listener listener, Args&&... args) {
    if (listener) guarded([&] { listener(args...); });
}

}  // namespace

Widget::Widget() {
    setAnchorPoint(kAnchorCenter);
}

void Widget::addClickEventListener(std::function<void()> listener) {
    _clickListener = [listener = std::move(listener)](Widget&) {
        if (listener) listener();
    };
}

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    if (std::exchange(_bright, bright) != bright) onLookChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(_highlighted, highlighted) != highlighted) onLookChanged();
}

void Widget::setContentSize(Size size) {
    _customSize = size;
    resize();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    _ignoresCustomSize = ignore;
    resize();
}

void Widget::setNaturalSize(Size size) {
    _naturalSize = size;
    resize();
}

void Widget::resize() {
    // A given size wins unless it is ignored, then the natural size, then the given size after
    // all. With 100 by 40 given but ignored, a natural size of 60 by 20 holds; without one, 100 by
    // 40 still does.
    Node::setContentSize(getCustomSize().value_or(_naturalSize.value_or(_customSize.value_or(Size{}))));
}

void Widget::emit(WidgetEvent event) {
    // The local pointer keeps the callback alive if it replaces the listener while it runs.
    if (const auto listener = _eventListener; listener && *listener) guarded([&] { (*listener)(*this, event); });
}

void Widget::drawPicture(DrawList& list, const DrawState& state, Picture& picture, bool grey,
                         std::optional<Rect> rect) const {
    picture.grey = grey || _grey;
    picture.draw(list, rect.value_or(Rect{{}, getContentSize()}), state.transform, state.color);
}

void Widget::receiveTouch(const Touch& touch) {
    const bool pressing = _enabled && isTouchEnabled() && (holdsStrayTouch() || hitTest(touch.location));
    _touch = touch;
    // Only the stored copy is changed, so the subclass and both listeners see the same cancelled
    // phase.
    if (touch.phase == TouchPhase::ENDED && !pressing) _touch.phase = TouchPhase::CANCELED;
    const TouchPhase phase = _touch.phase;
    setHighlighted(pressing && (phase == TouchPhase::BEGAN || phase == TouchPhase::MOVED));

    // Any of these may close the screen that the widget is on; the later listeners would find their owner gone.
    const Scene* scene = getScene();
    onTouch(_touch);
    if (getScene() == scene) notify(_touchListener, *this, phase);
    if (getScene() == scene && phase == TouchPhase::ENDED) notify(_clickListener, *this);
}

}  // namespace engine
