/*
 * Clips by one of two routes, chosen at each draw: a rectangle pushed around the ordinary drawing,
 * or a stencil pass before it.
 */
#include "engine/scene/ClippingNode.h"

namespace engine {

Node& ClippingNode::setStencil(Owned<Node> stencil) {
    if (Node* earlier = getStencil()) earlier->removeFromParent();
    _stencil = addChild(std::move(stencil));
    _stencil->setVisible(false);
    return *_stencil;
}

Node* ClippingNode::getStencil() const {
    // A stencil since detached or moved to another parent no longer counts.
    return _stencil && _stencil->getParent() == this ? _stencil.get() : nullptr;
}

void ClippingNode::drawTree(DrawList& list, const DrawState& state) {
    Node* stencil = getStencil();
    if (!stencil) {
        list.pushClip({{}, getContentSize()}, state.transform);
        Node::drawTree(list, state);
        list.popClip();
        return;
    }

    list.beginStencil(_rule);
    // Shown for this pass only; otherwise Node::drawTree would draw it again among the children.
    stencil->setVisible(true);
    stencil->visit(list, {.transform = state.transform});
    stencil->setVisible(false);
    list.beginStencilled();
    Node::drawTree(list, state);
    list.endStencil();
}

}  // namespace engine
