/*
 * Turns a touch's place along the track into a whole percent, and draws track, bar and ball in
 * that order. A touch that is not cancelled sets the percent at each phase; a cancelled one leaves
 * it where the last move put it.
 */
#include "engine/ui/Slider.h"

namespace engine {

Slider::Slider() {
    setTouchEnabled(true);
    setPropagateTouchEvents(false);
    setPercent(0);
}

void Slider::loadBarCSprite(std::string_view sheet, std::string_view frame) {
    _track.load(sheet, frame);
    setNaturalSize(_track.getSize());
}

void Slider::loadProgressBarCSprite(std::string_view sheet, std::string_view frame) {
    loadCSprite(sheet, frame);
    // The track's size is set again after the bar's picture, so the track decides the natural size
    // in whichever order the two are loaded.
    if (!_track.empty()) setNaturalSize(_track.getSize());
}

void Slider::draw(DrawList& list, const DrawState& state) {
    _track.nineSlice = getPicture().nineSlice;
    _track.insets = getPicture().insets;
    drawPicture(list, state, _track, !isBright());
    LoadingBar::draw(list, state);

    drawPicture(list, state, _ball, !isBright(), ballBounds());
}

Rect Slider::ballBounds() const {
    const Vec2 center = getContentSize().at({getPercent() / 100, 0.5});
    return {center - _ball.getSize().center(), _ball.getSize()};
}

Rect Slider::getTouchBounds() const {
    if (_ballOnly) return ballBounds();
    // The ball sticks out of the track, and can be picked up wherever it shows.
    const Size track = getContentSize();
    // At either end half the ball hangs over, so the reach is one ball wider: a track of 200 with
    // a ball of 40 spans -20 to 220.
    const Size reach{track.width + _ball.getSize().width, std::max(track.height, _ball.getSize().height)};
    return {track.center() - reach.center(), reach};
}

void Slider::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::BEGAN) emit(WidgetEvent::SLIDE_BEGAN);
    if (touch.phase != TouchPhase::CANCELED) {
        const float before = getPercent();
        setPercent(std::round(fromScreen(touch.location).x * 100 / getContentSize().width));
        // Compared after setting, so a move within the same percent sends nothing.
        if (getPercent() != before) emit(WidgetEvent::PERCENT_CHANGED);
    }
    if (touch.phase == TouchPhase::ENDED) emit(WidgetEvent::SLIDE_ENDED);
    if (touch.phase == TouchPhase::CANCELED) emit(WidgetEvent::SLIDE_CANCELED);
}

}  // namespace engine
