#include "engine/ui/Text.h"

namespace engine {

Text::Text(std::string_view text, const TextStyle& style) {
    setStyle(style);
    setString(text);
}

void Text::setContentSize(Size size) {
    Widget::setContentSize(size);
    fit();
}

void Text::setFieldWidth(float width) {
    if (width == _fieldWidth) return;
    _fieldWidth = width;
    layOut();
}

void Text::compose(TextLayout& layout) const {
    Lettering::compose(layout);
    if (getCustomSize().value_or(Size{}).width <= 0) layout.cutToWidth(_fieldWidth);
}

void Text::fit() {
    setWrapWidth(getCustomSize().value_or(Size{}).width);
    setNaturalSize(getTextSize());
}

void Text::draw(DrawList& list, const DrawState& state) {
    drawText(list, getTextOrigin(getContentSize()), state.transform, state.color);
}

}  // namespace engine
