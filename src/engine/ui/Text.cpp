#include "engine/ui/Text.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr const char* kTextCutMark = "…";

}  // namespace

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
    const std::string& whole = getString();
    const bool wraps = getCustomSize().value_or(Size{}).width > 0;
    if (_fieldWidth <= 0 || wraps || measureText(whole, getStyle()).width <= _fieldWidth) {
        return Lettering::compose(layout);
    }
    // The longest start that fits with the mark, found by halving; widths grow with each character.
    const std::u32string characters = toCodePoints(whole);
    const auto shown = [&](size_t count) { return toUtf8(characters.substr(0, count)) + kTextCutMark; };
    size_t fits = 0;
    for (size_t low = 1, high = characters.size(); low <= high;) {
        const size_t middle = (low + high) / 2;
        if (measureText(shown(middle), getStyle()).width <= _fieldWidth) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    layout.addText(shown(fits), getStyle());
}

void Text::fit() {
    setWrapWidth(getCustomSize().value_or(Size{}).width);
    setNaturalSize(getTextSize());
}

void Text::draw(DrawList& list, const DrawState& state) {
    drawText(list, getTextOrigin(getContentSize()), state.transform, state.color);
}

}  // namespace engine
