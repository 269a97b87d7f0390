/*
 * Keeps a string with its style and flow, and lays it out again when a setter really changes one
 * of them. `layOut` refills the layout through `compose`, arranges it, drops the kept quads and
 * then calls `onLaidOut`, by which time the new text size can be read.
 */
#include "engine/text/Lettering.h"

#include "engine/text/Fonts.h"

namespace engine {

template <class T>
void Lettering::change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    layOut();
}

void Lettering::setString(std::string_view text) {
    if (text == _string) return;
    _string = text;
    layOut();
}

size_t Lettering::getStringLength() const {
    return countCodePoints(_string);
}

void Lettering::setStyle(const TextStyle& style) {
    change(_style, style);
}

void Lettering::setFontName(std::string_view path) {
    restyle(&TextStyle::font, &Fonts::instance->get(path));
}

const std::string& Lettering::getFontName() const {
    return Fonts::instance->of(_style).getName();
}

void Lettering::setTextHorizontalAlignment(TextHAlignment alignment) {
    change(_flow.alignment, alignment);
}

void Lettering::setLineSpacing(float spacing) {
    change(_flow.lineSpacing, spacing);
}

void Lettering::setWrapWidth(float width) {
    change(_flow.width, width);
}

void Lettering::compose(TextLayout& layout) const {
    if (!_string.empty()) layout.addText(_string, _style);
}

void Lettering::layOut() {
    _layout.clear();
    compose(_layout);
    _layout.arrange(_flow);
    _mesh.invalidate();
    onLaidOut();
}

Vec2 Lettering::getTextOrigin(Size box) const {
    const Size text = getTextSize();
    // At least one line height counts as text, so an empty string has its origin where a first
    // line would go.
    const float down = box.height - std::max(text.height, getLineHeight());
    // Wrapped lines are already aligned within their width.
    const float across = _flow.width > 0 ? 0 : box.width - text.width;
    // In a box 100 high, centred text 40 high leaves 60 to spare, so the origin lies at 100 - 30 =
    // 70.
    return {across * shareOfSlack(_flow.alignment), box.height - down * shareOfSlack(_verticalAlignment)};
}

void Lettering::drawText(DrawList& list, Vec2 origin, const Affine& transform, Color tint) {
    _mesh.draw(list, _layout, transform * Affine::translation(origin), tint);
}

}  // namespace engine
