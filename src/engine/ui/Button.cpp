/*
 * Draws a button from one picture per look, with a title and a child node for the normal look that
 * are made on first use. Setters that affect the look end in `onLookChanged`, which colours the
 * title and shows or hides the child; `onSizeChanged` places the title and sizes the child. Both
 * skip children that do not exist yet, so they run again when one is made.
 */
#include "engine/ui/Button.h"

namespace engine {

namespace {

constexpr Color kDisabledTitleColor = Color::rgb(0xc4c4c4);

}  // namespace

void Button::loadCSpriteNormal(std::string_view sheet, std::string_view frame) {
    _pictures[Normal].load(sheet, frame);
    updateNaturalSize();
}

void Button::loadCSpritePressed(std::string_view sheet, std::string_view frame) {
    _pictures[Pressed].load(sheet, frame);
    onLookChanged();
}

void Button::loadCSpriteDisabled(std::string_view sheet, std::string_view frame) {
    _pictures[Disabled].load(sheet, frame);
    onLookChanged();
}

void Button::setScale9Enabled(bool enabled) {
    for (Picture& picture : _pictures) picture.nineSlice = enabled;
}

void Button::setCapInsets(Insets insets) {
    for (Picture& picture : _pictures) picture.insets = insets;
}

Node& Button::getRendererNormal() {
    // A child that has been taken out of the button is replaced by a new one, which needs its size
    // and visibility at once.
    if (!_normalRenderer || _normalRenderer->getParent() != this) {
        _normalRenderer = add();
        onSizeChanged();
        onLookChanged();
    }
    return *_normalRenderer;
}

void Button::setLatched(bool latched) {
    _latched = latched;
    onLookChanged();
}

void Button::setTitleText(std::string_view text) {
    getTitleRenderer().setString(text);
    updateNaturalSize();
}

void Button::setTitleFontSize(float size) {
    getTitleRenderer().setFontSize(size);
    updateNaturalSize();
}

void Button::setTitleOffset(Vec2 offset) {
    _titleOffset = offset;
    onSizeChanged();
}

Label& Button::getTitleRenderer() {
    if (!_title || _title->getParent() != this) {
        _title = add<Label>();
        _title->setTextHorizontalAlignment(TextHAlignment::Center);
        onSizeChanged();
        onLookChanged();
    }
    return *_title;
}

void Button::setTitleColorOf(Look look, Color color) {
    _titleColors[look] = color;
    onLookChanged();
}

void Button::updateNaturalSize() {
    // The title decides the size only while there is no normal picture.
    setNaturalSize(_pictures[Normal].empty() && _title ? _title->getContentSize() : _pictures[Normal].getSize());
}

Button::Look Button::getLook() const {
    // Disabled outranks the rest, so a latched button that is not bright does not look pressed.
    if (!isBright()) return Disabled;
    return isHighlighted() || _latched ? Pressed : Normal;
}

void Button::onLookChanged() {
    if (_normalRenderer) _normalRenderer->setVisible(getShownLook() == Normal);
    if (!_title) return;
    const bool greyed = getLook() == Disabled && getShownLook() == Normal;
    // A colour set for the current look comes first, then grey for a disabled button that shows
    // its normal look, then the normal title colour, and white last.
    _title->setTextColor(
        _titleColors[getLook()].value_or(greyed ? kDisabledTitleColor : _titleColors[Normal].value_or(kWhite)));
}

void Button::onSizeChanged() {
    if (_title) _title->setPosition(getContentSize().center() + _titleOffset);
    if (_normalRenderer) _normalRenderer->setContentSize(getContentSize());
}

void Button::draw(DrawList& list, const DrawState& state) {
    drawPicture(list, state, _pictures[getShownLook()], !isBright() && getShownLook() == Normal);
}

// Only the drawing swells, so the bounds that the finger has to stay in do not change under it.
void Button::drawTree(DrawList& list, const DrawState& state) {
    // A pressed picture takes the place of the swelling.
    if (!isHighlighted() || !_pictures[Pressed].empty()) return Widget::drawTree(list, state);

    const Vec2 center = getContentSize().center();
    // Scales about the centre: with a zoom of 0.1 and the centre at (50, 20), the corner (0, 0)
    // moves to (-5, -2).
    const Affine swell =
        Affine::translation(center) * Affine::scaling({1 + _zoom, 1 + _zoom}) * Affine::translation(-center);
    Widget::drawTree(list, {state.transform * swell, state.color});
}

}  // namespace engine
