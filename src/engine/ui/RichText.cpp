/*
 * Arranges runs of text and child nodes, some with links, and answers touches on those links.
 * `_elements` runs parallel to the layout's runs, so one index serves both, and whatever adds,
 * clears or cuts runs must change the two together. Nodes are moved to their places in
 * `formatText`, which also sets the natural size. A link is found from a point by way of the item
 * there, its run and that run's element.
 */
#include "engine/ui/RichText.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace engine {

void RichText::addText(std::string_view text, const TextStyle& style, std::string_view url) {
    _layout.addText(text, style);
    _elements.push_back({std::string(url)});
}

void RichText::addNode(Owned<Node> node, const TextStyle& style, const NodeOptions& options) {
    // The box is measured before the next line gives the node away.
    _layout.addBox(options.box.value_or(node->getBoundingBox().size), style);
    _elements.push_back({std::string(options.url), addChild(std::move(node))});
}

void RichText::removeAllElements() {
    _layout.clear();
    _mesh.invalidate();
    // The list is emptied first, so that code called by a node's removal finds no stale elements.
    for (Element& element : std::exchange(_elements, {})) dropNode(element);
}

void RichText::dropNode(Element& element) {
    // A node that has moved to another parent stays there; it is merely forgotten here.
    if (element.node && element.node->getParent() == this) element.node->removeFromParent();
    element.node = {};
}

void RichText::formatText() {
    TextFlow flow = _flow;
    // A width set through `setContentSize` takes precedence over the wrap width. Cutting to the
    // field applies to text without either.
    if (const auto size = getCustomSize()) flow.width = size->width;
    if (flow.width <= 0 && _layout.cutToWidth(_fieldWidth)) {
        // The mark is the last run, and takes the link of what it cut.
        const size_t mark = _layout.getRuns().size() - 1;
        // If five elements are cut to three runs, the mark is run 2: elements 3 and 4 lose their
        // nodes, and element 2 is replaced by one with its link but no node. That leaves three
        // elements for three runs.
        Element cut = mark < _elements.size() ? std::move(_elements[mark]) : Element{};
        for (size_t i = mark + 1; i < _elements.size(); ++i) dropNode(_elements[i]);
        dropNode(cut);
        _elements.resize(mark);
        _elements.push_back({std::move(cut.url)});
    }
    _layout.arrange(flow);
    _mesh.invalidate();
    const Size lines = _layout.getSize();
    // Wrapped text claims its full wrap width even when its lines are shorter.
    setNaturalSize({flow.width > 0 ? flow.width : lines.width, lines.height});

    for (size_t i = 0; i < _elements.size(); ++i) {
        Node* node = _elements[i].node.get();
        if (!node || node->getParent() != this) continue;
        const Rect box = _layout.getBounds(_layout.getItems()[_layout.getRuns()[i].firstItem]);
        const Rect bounds = node->getBoundingBox();
        // Aligns left edges and vertical centres. Applied as a shift, it holds for any anchor.
        const Vec2 offset{box.minX() - bounds.minX(), box.center().y - bounds.center().y};
        node->setPosition(node->getPosition() + getTextOrigin() + offset);
    }
}

void RichText::setContentSize(Size size) {
    // The size must be stored first, because `formatText` reads it back as the custom size.
    Widget::setContentSize(size);
    formatText();
}

void RichText::setWrapWidth(float width) {
    _flow.width = width;
    formatText();
}

void RichText::setFieldWidth(float width) {
    _fieldWidth = width;
    formatText();
}

std::string RichText::getPlainText() const {
    std::string text;
    for (const TextLayout::Item& item : _layout.getItems()) {
        if (!_layout.getRuns()[item.run].isBox) appendUtf8(text, item.character);
    }
    return text;
}

void RichText::setOpenUrlHandler(UrlHandler handler) {
    _urlHandler = std::move(handler);
    setTouchEnabled(true);
}

std::optional<Vec2> RichText::findLink(std::string_view url) const {
    for (const TextLayout::Item& item : _layout.getItems()) {
        if (_elements[item.run].url == url) return getTextOrigin() + _layout.getBounds(item).center();
    }
    return std::nullopt;
}

std::string_view RichText::getUrlAt(Vec2 screenPoint) const {
    const TextLayout::Item* item = _layout.findItemAt(fromScreen(screenPoint) - getTextOrigin());
    return item ? std::string_view(_elements[item->run].url) : std::string_view();
}

bool RichText::hitTest(Vec2 screenPoint) const {
    // With a handler set, the text can be hit on its links alone, so touches beside them miss it.
    return _urlHandler ? !getUrlAt(screenPoint).empty() : Widget::hitTest(screenPoint);
}

void RichText::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::ENDED || !_urlHandler) return;
    // Copies, because the handler may replace the text or itself.
    const std::string url(getUrlAt(touch.location));
    const UrlHandler handler = _urlHandler;
    // The touch must end on the link where it began; two runs that share a link count as one.
    if (url == getUrlAt(touch.start)) guarded([&] { handler(url); });
}

void RichText::draw(DrawList& list, const DrawState& state) {
    _mesh.draw(list, _layout, state.transform * Affine::translation(getTextOrigin()), state.color);
}

}  // namespace engine
