/*
 * Opens and closes a template and tracks who owns its root: `_detachedRoot` while it has no
 * parent, the parent node afterwards. `takeRoot` gets it back from either place, which is how
 * closing, moving and `intoRoot` all begin.
 */
#include "game/base/UITemplate.h"

#include <utility>

#include "engine/base/Error.h"

namespace game {

void UITemplate::open() {
    if (_isOpen) return;
    _detachedRoot = buildLayout();
    _isOpen = true;
    openViewCallBack();
    runOpenCallback();
}

void UITemplate::close() {
    // Clears the flag first, because destroying the root can call `close` again through its
    // clean-up listener.
    if (!std::exchange(_isOpen, false)) return;
    takeRoot().reset();
    engine::guarded([this] { closeViewCallBack(); });
    scope().end();
    forgetLayout();
    // Comes last, when all state is reset, so the callback may open the template again.
    if (const auto callback = getCloseCallback()) callback();
}

void UITemplate::onRetire() {
    close();
    LayoutOwner::onRetire();
}

engine::Owned<engine::Node> UITemplate::takeRoot() {
    if (_detachedRoot || !getRoot()) return std::move(_detachedRoot);
    return root().detach();
}

void UITemplate::setParent(engine::Node* parent, int zOrder, int tag) {
    if (!_isOpen) return;
    if (!parent && root().findAttachment<engine::Owned<UITemplate>>()) {
        engine::fail("{} belongs to its root, so nothing would keep it outside the scene", _uiPath);
    }
    _detachedRoot = takeRoot();
    if (parent) parent->addChild(std::move(_detachedRoot), zOrder).setTag(tag);
}

engine::Owned<engine::Node> UITemplate::intoRoot(engine::Owned<UITemplate> self) {
    engine::Owned<engine::Node> node = self->takeRoot();
    if (!node) engine::fail("{} is not open", self->_uiPath);
    node->attach(std::move(self));
    return node;
}

}  // namespace game
