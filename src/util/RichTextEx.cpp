/*
 * Builds a rich text from parsed markup. A reset parses first, gives back what the previous
 * content had borrowed, removes the old elements, then adds one element for each parsed one and
 * lays the text out. Sprites for pictures and animations come from a shared pool; the scope
 * _borrowed holds both their return and the pending starts of animations, so ending it settles the
 * two together. Items are made by a factory that is shared by all rich texts and set from outside.
 */
#include "util/RichTextEx.h"

#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/base/Log.h"
#include "engine/sheet/Sheet.h"
#include "engine/text/Fonts.h"
#include "sys/CSpriteManager.h"
#include "sys/PoolManager.h"

namespace util {

using namespace engine;

namespace {

RichTextEx::ItemCellFactory itemCellFactory = nullptr;

// The element's opacity replaces the alpha of each colour used, effects included. An effect whose
// flag is missing keeps the default of TextStyle, whatever its values in the markup.
TextStyle toTextStyle(const MarkupStyle& markup) {
    const auto has = [&](MarkupFlag flag) { return (markup.flags & flag) != 0; };
    const auto faded = [&](Color color) { return color.withAlpha(markup.opacity); };
    TextStyle style{.fontSize = markup.fontSize,
                    .color = faded(markup.color),
                    .bold = has(kBoldFlag),
                    .italic = has(kItalicFlag),
                    .underline = has(kUnderlineFlag),
                    .strikethrough = has(kStrikethroughFlag),
                    .font = &Fonts::instance->get(markup.fontName)};
    // A negative size, such as the default of -1, means that none was given and becomes 1.
    if (has(kOutlineFlag))
        style.outline = {faded(markup.outlineColor), markup.outlineSize < 0 ? 1 : markup.outlineSize};
    if (has(kShadowFlag)) style.shadow = {faded(markup.shadowColor), markup.shadowOffset, markup.shadowBlurRadius};
    if (has(kGlowFlag)) style.glow = faded(markup.glowColor);
    return style;
}

/// The sheet is the owner's to load; without it the sprite stays empty.
void play(Sprite& sprite, const MarkupElement::Animation& info) {
    const Sheet* sheet = sys::CSpriteManager::instance->getCsprite(info.sheet);
    if (!sheet || !sheet->isDone()) return;
    // The markup counts milliseconds and the sheet takes seconds: a delay of 80 becomes 0.08.
    Animation animation = sheet->createAnimate(info.name, info.startFrame, info.endFrame, info.delay / 1000.f);
    if (!animation.steps.empty()) sprite.runAction(action::forever(action::animate(std::move(animation))));
}

}  // namespace

RichTextEx::ItemCellFactory RichTextEx::setItemCellFactory(ItemCellFactory factory) {
    // Returns the previous factory, so that a caller can put it back later.
    return std::exchange(itemCellFactory, factory);
}

RichTextEx::RichTextEx(std::string_view markup, MarkupStyle defaults) {
    reset(markup, std::move(defaults));
}

void RichTextEx::reset(std::string_view markup, MarkupStyle defaults) {
    _defaultParam = std::move(defaults);
    reset(markup);
}

void RichTextEx::reset(std::string_view markup) {
    const std::vector<MarkupElement> elements = parseMarkup(markup, _defaultParam);
    // Must come before new sprites are borrowed, since ending the scope later would hand those
    // back too.
    _borrowed.end();
    removeAllElements();
    for (const MarkupElement& element : elements) {
        std::visit([&](const auto& content) { addElement(content, element.style); }, element.content);
    }
    formatText();
}

float RichTextEx::autoSizeWithWidth(float width) {
    // The width is fixed and the height left at zero; the height returned is that of the text laid
    // out within this width.
    ignoreContentAdaptWithSize(false);
    setContentSize({width, 0});
    return getVirtualRendererSize().height;
}

void RichTextEx::addElement(const MarkupElement::Text& text, const MarkupStyle& style) {
    addText(text.text, toTextStyle(style), style.url);
}

void RichTextEx::addElement(MarkupElement::LineBreak, const MarkupStyle& style) {
    addLineBreak(toTextStyle(style));
}

void RichTextEx::addElement(const MarkupElement::Picture& picture, const MarkupStyle& style) {
    Owned<Sprite> sprite = borrowSprite(style);
    sprite->loadCSprite(picture.sheet, picture.frame);
    sprite->setRotation(picture.rotation);
    NodeOptions options{.url = style.url};
    if (picture.height) options.box = Size{0, *picture.height};
    addNode(std::move(sprite), toTextStyle(style), options);
}

void RichTextEx::addElement(const MarkupElement::Animation& animation, const MarkupStyle& style) {
    Owned<Sprite> sprite = borrowSprite(style);
    if (animation.size) sprite->setContentSize(*animation.size);
    // Starts a frame later. The element belongs to a list that is gone once reset returns, so the
    // callback keeps its own copy.
    _borrowed.addFrame(1, [target = Handle(*sprite), animation] { play(*target, animation); });
    addNode(std::move(sprite), toTextStyle(style), {});
}

void RichTextEx::addElement(const MarkupElement::Item& item, const MarkupStyle& style) {
    Owned<Node> cell = itemCellFactory ? itemCellFactory(item.base_id, item.num) : nullptr;
    // Without a factory, or when it makes nothing, the item is left out and the rest of the text
    // still shows.
    if (!cell) return;
    if (item.scale) cell->setScale(*item.scale);
    cell->setOpacity(style.opacity);
    addNode(std::move(cell), toTextStyle(style), {});
}

Owned<Sprite> RichTextEx::borrowSprite(const MarkupStyle& style) {
    // The flag keeps this to one listener, however many sprites are borrowed. Cleanup clears it,
    // so a text filled again afterwards registers anew.
    if (!std::exchange(_watchesCleanup, true)) {
        addCleanupListener([this] {
            _watchesCleanup = false;
            _borrowed.end();
        });
    }
    Owned<Sprite> sprite = sys::PoolManager::instance->spritePool.create();
    sprite->setOpacity(style.opacity);
    // The text owns the sprite from here on, so the scope remembers it only by a handle.
    _borrowed.onEnd([lent = Handle(*sprite)]() mutable {
        // At shutdown the pools go before the scene.
        if (sys::PoolManager::instance) sys::PoolManager::instance->spritePool.free(lent);
    });
    return sprite;
}

}  // namespace util
