// Shows its children only through a stencil, or, while it has none, only within its own bounds.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    /// The stencil becomes a child, so that its actions run, but is not itself seen. It replaces any earlier one.
    Node& setStencil(Owned<Node> stencil);
    Node* getStencil() const;
    void setAlphaThreshold(float threshold) { _rule.alphaThreshold = threshold; }
    void setInverted(bool inverted) { _rule.inverted = inverted; }

protected:
    void drawTree(DrawList& list, const DrawState& state) override;

private:
    Handle<Node> _stencil;
    StencilRule _rule;
};

}  // namespace engine
