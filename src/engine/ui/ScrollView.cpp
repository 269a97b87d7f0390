/*
 * Scrolls a content node inside a clipping view, with one ScrollAxis for each direction. The
 * node's position and size are the truth: readContent copies them into the axes before they act,
 * and applyMotion writes the result back and sends the events. Touches drag the axes and fling
 * them on release, the wheel and timed scrolls start glides, and update advances whatever moves.
 * The axes' range goes stale when the view or the content is resized, so code that clamps calls
 * readContent first.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr float kWheelStep = 100;
constexpr float kWheelSeconds = 0.2f;

constexpr Color kBarColor = Color::rgb(0xe6cf94).withAlpha(150);
constexpr float kBarThickness = 4;
constexpr float kBarInset = 2;
constexpr float kBarLeastLength = 24;
constexpr float kBarSeconds = 0.9f;
constexpr float kBarFadeSeconds = 0.3f;

struct Span {
    float start = 0;
    float length = 0;
};

// The bar is to the view as the view is to the content, with a least length that the view itself
// limits. View 100, content 400 and position -300 give a length of 25 starting at 75, the top end.
// The sizes must differ, or the position is divided by zero.
Span barSpan(float view, float content, float position) {
    const float length = std::min(view, std::max(view * view / content, kBarLeastLength));
    return {(view - length) * std::clamp(position / (view - content), 0.f, 1.f), length};
}

}  // namespace

class ScrollView::Content : public Node {
protected:
    void onChildrenChanged() override {
        if (auto* view = dynamic_cast<ScrollView*>(getParent())) view->onContentChanged();
    }
};

ScrollView::ScrollView() : _content(add<Content>()) {
    setTouchEnabled(true);
    setClippingEnabled(true);
    setUpdateEnabled(true);
}

void ScrollView::setBounceEnabled(bool enabled) {
    _x.setBounceEnabled(enabled);
    _y.setBounceEnabled(enabled);
}

void ScrollView::setInnerContainerSize(Size size) {
    stopAutoScroll();
    const Size view = getContentSize();
    // Keeps the size as asked, not as enlarged, for onSizeChanged: a wanted width of 300 fills a
    // view of 400, yet returns to 300 when the view shrinks to 200.
    _wantedSize = size;
    _content->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    placeContent({0, view.height - getInnerContainerSize().height});
}

void ScrollView::resizeInnerContainer(Size size) {
    // The axes still hold the range from before, which tells how far the content was scrolled.
    const float fromTop = getInnerContainerPosition().y - _y.getLeast();
    const Size view = getContentSize();
    _wantedSize = size;
    _content->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // The new range must be in the axes before the next line uses it. With a view of 100, content
    // that grows from 400 to 600 moves from -250 to -450, still 50 from the top.
    readContent();
    placeContent({_x.clamp(_x.getPosition()), _y.clamp(_y.getLeast() + fromTop)});
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    stopAutoScroll();
    placeContent(position);
}

Vec2 ScrollView::getScrollOffset() const {
    const Vec2 position = getInnerContainerPosition();
    return {-position.x, position.y + getInnerContainerSize().height - getContentSize().height};
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    readContent();
    // The top is the least position, so the percent counts back from it: with a least of -300, 25
    // percent gives -225.
    scrollTo({_x.getPosition(), _y.getLeast() * (1 - percent / 100)}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    readContent();
    scrollTo({_x.getLeast() * percent / 100, _y.getPosition()}, seconds, attenuated);
}

void ScrollView::scrollTo(Vec2 position, float seconds, bool attenuated) {
    if (std::isnan(position.x) || std::isnan(position.y)) return;  // a percent of an empty range
    readContent();
    if (seconds <= 0) return setInnerContainerPosition({_x.clamp(position.x), _y.clamp(position.y)});
    _x.glideTo(position.x, seconds, attenuated);
    _y.glideTo(position.y, seconds, attenuated);
}

void ScrollView::stopAutoScroll() {
    _x.stop();
    _y.stop();
}

void ScrollView::update(float dt) {
    _barSecondsLeft = std::max(_barSecondsLeft - dt, 0.f);
    if (!isAutoScrolling()) return;

    readContent();
    _x.advance(dt);
    _y.advance(dt);
    // Noted before the events go out, since a listener may start another scroll.
    const bool rests = !isAutoScrolling();
    applyMotion(false);
    if (rests) onCameToRest();
}

bool ScrollView::canScrollX() const {
    return (_direction == ScrollDirection::HORIZONTAL || _direction == ScrollDirection::BOTH) &&
           (_x.getLeast() < 0 || _x.isBounceEnabled());
}

bool ScrollView::canScrollY() const {
    return (_direction == ScrollDirection::VERTICAL || _direction == ScrollDirection::BOTH) &&
           (_y.getLeast() < 0 || _y.isBounceEnabled());
}

bool ScrollView::watchTouch(const Touch& touch) {
    readContent();
    if (touch.phase == TouchPhase::MOVED) return followTouch(touch);

    if (touch.phase == TouchPhase::BEGAN) {
        stopAutoScroll();
    } else {
        const bool flung = std::exchange(_dragging, false) && _inertia && touch.phase == TouchPhase::ENDED;
        // A scroll started during the touch is left alone. Subtracting the mapped origin removes
        // the view's offset from the velocity, and a zero velocity still brings overdragged
        // content back.
        if (!isAutoScrolling()) onLetGo(flung ? fromScreen(touch.velocity) - fromScreen({}) : Vec2{});
    }
    return false;
}

bool ScrollView::followTouch(const Touch& touch) {
    const bool begins = !_dragging;
    if (begins) {
        const Vec2 strayed = touch.location - touch.start;
        _dragging =
            (canScrollX() && std::abs(strayed.x) > kTapSlop) || (canScrollY() && std::abs(strayed.y) > kTapSlop);
        if (!_dragging) return false;
    }

    // The first step counts from where the touch began, so the distance spent on passing the slop
    // is not lost.
    const Vec2 step = fromScreen(touch.location) - fromScreen(begins ? touch.start : touch.previous);
    if (canScrollX()) _x.drag(step.x);
    if (canScrollY()) _y.drag(step.y);
    applyMotion(true);
    return begins;
}

void ScrollView::onLetGo(Vec2 velocity) {
    if (canScrollX()) _x.fling(velocity.x);
    if (canScrollY()) _y.fling(velocity.y);
}

void ScrollView::abandonTouch() {
    Panel::abandonTouch();
    if (std::exchange(_dragging, false)) onLetGo({});
}

bool ScrollView::receiveWheel(Vec2 notches) {
    readContent();
    // Most mice have one wheel, so it also moves what only scrolls sideways.
    if (_direction == ScrollDirection::HORIZONTAL) notches.x -= notches.y;
    const bool alongX = canScrollX() && _x.getLeast() < 0 && notches.x != 0;
    const bool alongY = canScrollY() && _y.getLeast() < 0 && notches.y != 0;
    // Adds to the glide's destination, not to the present position, so quick notches add up: two
    // notches of 1 starting at 0 aim for -200, if the range goes that far.
    if (alongX) _x.glideTo(_x.getDestination() - notches.x * kWheelStep, kWheelSeconds, true);
    if (alongY) _y.glideTo(_y.getDestination() - notches.y * kWheelStep, kWheelSeconds, true);
    if (alongX || alongY) emit(WidgetEvent::SCROLLING);
    return alongX || alongY;
}

void ScrollView::readContent() {
    _x.setRange(std::min(getContentSize().width - getInnerContainerSize().width, 0.f));
    _y.setRange(std::min(getContentSize().height - getInnerContainerSize().height, 0.f));
    _x.setPosition(getInnerContainerPosition().x);
    _y.setPosition(getInnerContainerPosition().y);
}

void ScrollView::placeContent(Vec2 position) {
    const bool moves = position != getInnerContainerPosition();
    _content->setPosition(position);
    readContent();
    if (moves) emit(WidgetEvent::CONTAINER_MOVED);
}

void ScrollView::applyMotion(bool byPlayer) {
    const Vec2 from = getInnerContainerPosition();
    // Copied first, because placeContent lets listeners run and they may change the axes.
    const Vec2 to{_x.getPosition(), _y.getPosition()};
    const Vec2 least{_x.getLeast(), _y.getLeast()};
    if (to == from) return;

    _barSecondsLeft = kBarSeconds;
    placeContent(to);
    if (byPlayer) emit(WidgetEvent::SCROLLING);
    // An end is reported on reaching it, not while staying beyond: with a least of -300, a move
    // from -290 to -305 reports the top, and one from -305 to -310 does not.
    if (from.y > least.y && to.y <= least.y) emit(WidgetEvent::SCROLL_TO_TOP);
    if (from.y < 0 && to.y >= 0) emit(WidgetEvent::SCROLL_TO_BOTTOM);
    if (from.x < 0 && to.x >= 0) emit(WidgetEvent::SCROLL_TO_LEFT);
    if (from.x > least.x && to.x <= least.x) emit(WidgetEvent::SCROLL_TO_RIGHT);
}

void ScrollView::drawTree(DrawList& list, const DrawState& state) {
    Panel::drawTree(list, state);
    if (_barEnabled && _barSecondsLeft > 0) drawBars(list, state);
}

void ScrollView::drawBars(DrawList& list, const DrawState& state) const {
    const Size view = getContentSize();
    const Size content = getInnerContainerSize();
    // Full strength until the last 0.3 seconds, then fading: 0.15 seconds left gives about half
    // the alpha.
    const Color color =
        lerp(kBarColor.withAlpha(0), kBarColor, std::min(_barSecondsLeft / kBarFadeSeconds, 1.f)) * state.color;

    if (canScrollY() && content.height > view.height) {
        const Span bar = barSpan(view.height, content.height, getInnerContainerPosition().y);
        list.fill({{view.width - kBarInset - kBarThickness, bar.start}, {kBarThickness, bar.length}}, state.transform,
                  color);
    }
    if (canScrollX() && content.width > view.width) {
        const Span bar = barSpan(view.width, content.width, getInnerContainerPosition().x);
        list.fill({{bar.start, kBarInset}, {bar.length, kBarThickness}}, state.transform, color);
    }
}

}  // namespace engine
