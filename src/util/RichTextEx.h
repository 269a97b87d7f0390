// The rich text that screens use: it shows markup (see `util/Markup.h`). Pass a player's words through `escapeMarkup`.
#pragma once

#include "engine/ui/RichText.h"
#include "sys/Scope.h"
#include "util/Markup.h"

namespace engine {
class Sprite;
}

namespace util {

class RichTextEx final : public engine::RichText {
public:
    /// Makes the cell for an `<item>` tag, or returns null to leave it out.
    using ItemCellFactory = engine::Owned<engine::Node> (*)(int64_t baseId, std::optional<int64_t> num);
    /// Item cells belong to the game, which installs their factory here. Returns the one it replaces.
    static ItemCellFactory setItemCellFactory(ItemCellFactory factory);

    explicit RichTextEx(std::string_view markup = {}, MarkupStyle defaults = {});

    /// Shows another markup, wrapped as before.
    void reset(std::string_view markup);
    void reset(std::string_view markup, MarkupStyle defaults);

    /// Wraps at `width` and returns the height of the lines. The widget itself is left with no height, so its position
    /// is the top of the first line; use `setWrapWidth` for one that is as high as its lines.
    float autoSizeWithWidth(float width);

private:
    void addElement(const MarkupElement::Text& text, const MarkupStyle& style);
    void addElement(MarkupElement::LineBreak, const MarkupStyle& style);
    void addElement(const MarkupElement::Picture& picture, const MarkupStyle& style);
    void addElement(const MarkupElement::Animation& animation, const MarkupStyle& style);
    void addElement(const MarkupElement::Item& item, const MarkupStyle& style);
    engine::Owned<engine::Sprite> borrowSprite(const MarkupStyle& style);

    MarkupStyle _defaultParam;
    /// The pooled sprites of the present markup, and the animations that wait to start on them.
    sys::Scope _borrowed;
    bool _watchesCleanup = false;
};

}  // namespace util
