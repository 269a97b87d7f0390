/*
 * Draws the box in up to two layers, ground and tick, and flips the tick when a touch ends. The
 * ground sets the natural size, and both layers are scaled against it, so pictures of different
 * sizes keep their proportions.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

void CheckBox::loadCSpriteBackGround(std::string_view sheet, std::string_view frame) {
    _background.load(sheet, frame);
    setNaturalSize(_background.getSize());
}

void CheckBox::draw(DrawList& list, const DrawState& state) {
    drawLayer(list, state, _background, !isBright() ? &_disabled : isHighlighted() ? &_pressed : nullptr);
    if (_selected) drawLayer(list, state, _cross, isBright() ? nullptr : &_disabledCross);
}

void CheckBox::drawLayer(DrawList& list, const DrawState& state, Picture& usual, Picture* special) {
    Picture& picture = special && !special->empty() ? *special : usual;
    const Size box = getContentSize();
    const Size natural = _background.empty() ? box : _background.getSize();
    if (natural.empty()) return;

    // A 40 by 40 ground in an 80 by 80 box doubles a 30 by 30 tick to 60 by 60.
    const Size size{picture.getSize().width * box.width / natural.width,
                    picture.getSize().height * box.height / natural.height};
    drawPicture(list, state, picture, !isBright() && &picture == &usual, Rect{box.center() - size.center(), size});
}

void CheckBox::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::ENDED) return;
    // Flipped before the event goes out, so that listeners read the new state.
    _selected = !_selected;
    emit(_selected ? WidgetEvent::SELECTED : WidgetEvent::UNSELECTED);
}

}  // namespace engine
