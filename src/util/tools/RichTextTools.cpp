/*
 * Swaps a plain text widget for a rich text added to the same parent, and writes counts as
 * progress in plain text or markup. The widget is hidden rather than removed.
 */
#include "util/tools/RichTextTools.h"

#include <fmt/format.h>

#include "util/ColorData.h"

namespace util::Tools {

ConvertedText ConvertTextToRichText(engine::Handle<engine::Text> text, std::optional<std::string_view> markup,
                                    bool keepAnchor) {
    if (!text || !text->getParent()) return {};
    const MarkupStyle defaults{.fontSize = text->getFontSize(),
                               .color = text->getTextColor() * text->getColor(),
                               .fontName = text->getFontName()};
    auto& richText = text->getParent()->add<RichTextEx>(markup.value_or(text->getString()), defaults);
    text->setVisible(false);

    const engine::Vec2 anchor = text->getAnchorPoint();
    if (keepAnchor) {
        richText.setFieldWidth(text->getFieldWidth());
        richText.setAnchorPoint(anchor);
        richText.setPosition(text->getPosition());
        return {0, richText};
    }
    const engine::Size size = text->getContentSize();
    richText.setAnchorPoint({});
    // Steps from the widget's anchor to its top left corner: with a size of 200 by 40 and the
    // anchor in the middle, that is 100 to the left and 20 up.
    richText.setPosition(text->getPosition() + size.at({-anchor.x, 1 - anchor.y}));
    // The extra height is negative when the wrapped lines are lower than the widget.
    return {richText.autoSizeWithWidth(size.width) - size.height, richText};
}

std::string progressText(int64_t owned, int64_t needed) {
    return fmt::format("({}/{})", owned, needed);
}

std::string coveredProgress(int64_t owned, int64_t needed, const ColorTools::CoveredColors& colors) {
    // An exact match counts as covered: 501 of 501 takes the colour for enough.
    return fmt::format("<font color='{}'>{}</font>", colors.of(owned >= needed), progressText(owned, needed));
}

}  // namespace util::Tools
