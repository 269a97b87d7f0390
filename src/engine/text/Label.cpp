/*
 * Fits a node around laid-out text: each new layout sets the content size, and drawing aligns the
 * text inside it.
 */
#include "engine/text/Label.h"

namespace engine {

Label::Label(std::string_view text, const TextStyle& style) {
    setAnchorPoint(kAnchorCenter);
    setStyle(style);
    setString(text);
}

void Label::setDimensions(Size dimensions) {
    _dimensions = dimensions;
    setWrapWidth(dimensions.width);
    // A change of height alone does not lay the text out again, so the size is refreshed here.
    onLaidOut();
}

void Label::onLaidOut() {
    const Size text = getTextSize();
    setContentSize({_dimensions.width > 0 ? _dimensions.width : text.width,
                    _dimensions.height > 0 ? _dimensions.height : text.height});
}

void Label::draw(DrawList& list, const DrawState& state) {
    drawText(list, getTextOrigin(getContentSize()), state.transform, state.color);
}

}  // namespace engine
