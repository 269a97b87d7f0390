/*
 * Lays out one string and takes the natural size from the result. After a layout or a change of
 * size, fit passes the wrap width on before it measures the text, since the lines depend on it.
 */
#include "engine/ui/Text.h"

#include <algorithm>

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

void Text::setLineCap(int lines) {
    const size_t cap = static_cast<size_t>(std::max(lines, 0));
    if (cap == _lineCap) return;
    _lineCap = cap;
    layOut();
}

void Text::compose(TextLayout& layout) const {
    Lettering::compose(layout);
    const float wrapWidth = getCustomSize().value_or(Size{}).width;
    // No custom size counts as width 0, so the field width applies; otherwise the line cap does.
    if (wrapWidth <= 0) {
        layout.cutToWidth(_fieldWidth);
    } else {
        layout.cutToLines(wrapWidth, _lineCap);
    }
}

void Text::fit() {
    setWrapWidth(getCustomSize().value_or(Size{}).width);
    setNaturalSize(getTextSize());
}

void Text::draw(DrawList& list, const DrawState& state) {
    drawText(list, getTextOrigin(getContentSize()), state.transform, state.color);
}

}  // namespace engine
