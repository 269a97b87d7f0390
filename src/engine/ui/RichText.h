// Runs of styled text, nodes and line breaks flowed into lines, with links. Add the elements, then call `formatText`.
// It is as large as its lines; given a size, it wraps at that width and the lines hang from the top edge. Given a
// field width instead, it keeps to one line of that width.
#pragma once

#include "engine/text/TextMesh.h"
#include "engine/ui/Widget.h"

namespace engine {

class RichText : public Widget {
public:
    using UrlHandler = std::function<void(const std::string& url)>;

    struct NodeOptions {
        std::string_view url;
        /// The room it takes in the line, if not that of its own bounds.
        std::optional<Size> box;
    };

    void addText(std::string_view text, const TextStyle& style, std::string_view url = {});
    /// Makes `node` a child that stands in the line, centred on text of `style`.
    void addNode(Owned<Node> node, const TextStyle& style, const NodeOptions& options);
    void addLineBreak(const TextStyle& style) { addText("\n", style); }
    /// Ends the nodes that are still children.
    void removeAllElements();

    void formatText();
    void setContentSize(Size size) override;
    /// Wraps the lines while the size goes on following them; 0 for no wrapping.
    void setWrapWidth(float width);
    /// Unwrapped, it stays on one line and shows no more than fits in `width`, ending what it cuts with "…" (the
    /// elements cut off are dropped until the next `removeAllElements`); 0 for any width.
    void setFieldWidth(float width);
    float getFieldWidth() const { return _fieldWidth; }
    /// The room that the lines take, whatever size the widget was given.
    Size getVirtualRendererSize() const { return _layout.getSize(); }
    /// The text that is shown, without the nodes.
    std::string getPlainText() const;
    /// The runs of text and nodes in the order added, each with its style.
    std::span<const TextLayout::Run> getRuns() const { return _layout.getRuns(); }

    /// From now on the links take touches, and the rest of the text lets them through.
    void setOpenUrlHandler(UrlHandler handler);
    /// The middle of the first character or node of a link, in the widget's space; none when there is no such link.
    std::optional<Vec2> findLink(std::string_view url) const;
    bool hitTest(Vec2 screenPoint) const override;

private:
    /// One for each run of the layout.
    struct Element {
        std::string url;
        Handle<Node> node;
    };

    void dropNode(Element& element);
    Vec2 getTextOrigin() const { return {0, getContentSize().height}; }
    std::string_view getUrlAt(Vec2 screenPoint) const;
    void onTouch(const Touch& touch) override;
    void draw(DrawList& list, const DrawState& state) override;

    std::vector<Element> _elements;
    TextLayout _layout;
    TextMesh _mesh;
    TextFlow _flow;
    UrlHandler _urlHandler;
    float _fieldWidth = 0;
};

}  // namespace engine
