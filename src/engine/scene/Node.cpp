/*
 * Keeps a tree of owned nodes and turns it into matrices, draw calls and per-frame work. Matrices
 * and child order are lazy: a change marks them stale and the next read rebuilds them. Animation
 * is counted eagerly instead, each change being added to all ancestors, so that Scene::animate can
 * gather the busy nodes and call advance on them. Drawing runs from visit through drawTree to
 * draw, and the state is combined on the way down. Removal cuts a node's parent link before its
 * clean-up runs.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <atomic>

#include "engine/base/Error.h"
#include "engine/scene/Scene.h"

namespace engine {

struct Node::Attachment {
    const std::type_info* type;
    std::shared_ptr<void> value;
};

namespace {

std::atomic<size_t> liveNodes{0};

}  // namespace

Node::Node() {
    liveNodes.fetch_add(1, std::memory_order_relaxed);
}

Node::~Node() {
    // The children are released after this body, with the other members, and must not point back
    // here by then.
    for (const auto& child : _children) child->_parent = nullptr;
    liveNodes.fetch_sub(1, std::memory_order_relaxed);
}

size_t Node::getLiveCount() {
    return liveNodes.load(std::memory_order_relaxed);
}

void Node::adopt(Owned<Node> child) {
    if (!child) fail("an empty child for \"{}\"", _name);
    child->_parent = this;
    // A subtree brings its whole count: one with three animated nodes adds 3 to this node and to
    // each ancestor.
    if (child->_animatedInTree != 0) countAnimated(child->_animatedInTree);
    _children.emplace_back(std::move(child))->moveBehindEquals();
    onChildrenChanged();
}

void Node::moveBehindEquals() {
    static uint64_t arrivals = 0;
    // The rising stamp breaks ties between equal z-orders, which std::sort alone would leave in no
    // fixed order.
    _arrival = ++arrivals;
    if (_parent) _parent->_childrenUnsorted = true;
}

Owned<Node> Node::detach() {
    Node* parent = std::exchange(_parent, nullptr);
    if (!parent) return nullptr;
    // Scene::animate compares this counter to learn whether it must check that a collected node is
    // still in its tree.
    ++_leavings;
    const auto place = std::ranges::find(parent->_children, this, &Owned<Node>::get);
    // Ownership moves out first, so that the erase below drops an empty slot and does not end the
    // node.
    Owned<Node> self = std::move(*place);
    parent->_children.erase(place);
    if (_animatedInTree != 0) parent->countAnimated(-_animatedInTree);
    parent->onChildrenChanged();
    return self;
}

void Node::removeFromParent() {
    detach().reset();
}

void Node::removeAllChildren() {
    // Clean-up listeners may add or remove children, so the leavers are taken out before any of them runs.
    auto leaving = std::exchange(_children, {});
    if (!leaving.empty()) ++_leavings;
    // Summed first, so that the ancestors are walked once and not once for each child.
    int animated = 0;
    for (const auto& child : leaving) {
        child->_parent = nullptr;
        animated += child->_animatedInTree;
    }
    if (animated != 0) countAnimated(-animated);
    onChildrenChanged();
    for (auto& child : leaving) child.reset();
}

const Node::Children& Node::getChildren() const {
    // Sorting waits for a reader, so many additions in a row cost one sort.
    if (std::exchange(_childrenUnsorted, false)) {
        std::sort(_children.begin(), _children.end(), [](const Owned<Node>& a, const Owned<Node>& b) {
            return a->_zOrder != b->_zOrder ? a->_zOrder < b->_zOrder : a->_arrival < b->_arrival;
        });
    }
    return _children;
}

Node* Node::findChild(std::string_view name) const {
    for (const auto& child : getChildren()) {
        if (child->_name == name) return child.get();
    }
    return nullptr;
}

Node* Node::findChildByTag(int tag) const {
    for (const auto& child : getChildren()) {
        if (child->_tag == tag) return child.get();
    }
    return nullptr;
}

Node& Node::requireChild(std::string_view name) const {
    if (Node* found = findChild(name)) return *found;
    fail("\"{}\" has no child \"{}\"", _name, name);
}

const Scene* Node::getScene() const {
    // Only the top of the tree is tested, so a detached branch gives null.
    return _parent ? _parent->getScene() : dynamic_cast<const Scene*>(this);
}

void Node::setLocalZOrder(int zOrder) {
    // Setting the same order again keeps the node's place; a new one puts it last among its
    // equals.
    if (std::exchange(_zOrder, zOrder) != zOrder) moveBehindEquals();
}

void* Node::storeAttachment(const std::type_info& type, std::shared_ptr<void> value) {
    // A value of the same type is replaced, which ends pointers to the earlier one. Other values
    // stay where they are, as only their shared pointers move when the vector grows.
    std::erase_if(_attachments, [&](const Attachment& attachment) { return *attachment.type == type; });
    _attachments.push_back({&type, std::move(value)});
    return _attachments.back().value.get();
}

void* Node::lookUpAttachment(const std::type_info& type) const {
    for (const Attachment& attachment : _attachments) {
        if (*attachment.type == type) return attachment.value.get();
    }
    return nullptr;
}

void Node::addCleanupListener(std::function<void()> listener) {
    _cleanupListeners.push_back(std::move(listener));
}

void Node::cleanup() {
    stopAllActions();
    // The list is emptied before the calls, so a second clean-up does not repeat them, and a
    // listener added meanwhile waits for the next one.
    for (const auto& listener : std::exchange(_cleanupListeners, {})) guarded(listener);

    // A listener may change the list of children, but no child is destroyed before the frame ends.
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    for (Node* child : children) {
        // A child that a listener has taken away is no longer this node's to clean up.
        if (child->_parent == this) child->cleanup();
    }
}

void Node::resetProperties() {
    _position = _anchor = _skew = {};
    _scale = {1, 1};
    _rotation = 0;
    _flippedX = _flippedY = _actionsPaused = false;
    _visible = _cascadesColor = _cascadesOpacity = _transformDirty = true;
    _color = kWhite;
    _cameraMask = CameraMask::INHERIT;
    _tag = 0;
    _name.clear();
    _attachments.clear();
    setLocalZOrder(0);
}

void Node::setContentSize(Size size) {
    if (size == _size) return;
    reshape(_size, size);
    onSizeChanged();
}

const Affine& Node::getNodeToParent() const {
    if (!std::exchange(_transformDirty, false)) return _transform;

    Affine placed{.a = _scale.x, .d = _scale.y, .tx = _position.x, .ty = _position.y};
    if (_rotation != 0) {
        const float cos = std::cos(toRadians(_rotation));
        const float sin = std::sin(toRadians(_rotation));
        // Scale applies before rotation. At 90 degrees and scale 1 the first four values are 0,
        // -1, 1, 0, so the x axis turns to point down: clockwise, with y upwards.
        placed = {cos * _scale.x, -sin * _scale.x, sin * _scale.y, cos * _scale.y, _position.x, _position.y};
    }
    if (_skew != Vec2{}) placed = placed * Affine{.b = std::tan(toRadians(_skew.y)), .c = std::tan(toRadians(_skew.x))};

    const Vec2 pivot = _size.at(_anchor);
    // A flip stays within the bounds. With width 100 and anchor x 0.25, x = 0 lands at -25 and x =
    // 100 at 75; flipped, they land at 75 and -25.
    _transform = placed * Affine{.a = _flippedX ? -1.f : 1.f,
                                 .d = _flippedY ? -1.f : 1.f,
                                 .tx = (_flippedX ? _size.width : 0) - pivot.x,
                                 .ty = (_flippedY ? _size.height : 0) - pivot.y};
    return _transform;
}

Affine Node::getNodeToWorld() const {
    return _parent ? _parent->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}

Affine Node::getNodeToScreen() const {
    // The nearest node upwards with a mask of its own decides. If none has one, or the tree has no
    // scene, the world camera is left out.
    const Node* decider = this;
    while (decider->_cameraMask == CameraMask::INHERIT && decider->_parent) decider = decider->_parent;
    const Scene* scene = decider->_cameraMask == CameraMask::DEFAULT ? getScene() : nullptr;
    return scene ? scene->getWorldCamera().worldToScreen() * getNodeToWorld() : getNodeToWorld();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    // A node scaled to zero has no inverse; the point then comes back unchanged.
    return getNodeToWorld().inverse().value_or(Affine{}) * worldPoint;
}

bool Node::isVisibleInTree() const {
    return _visible && (!_parent || _parent->isVisibleInTree());
}

void Node::runAction(ActionPtr action, int tag) {
    if (!action) return;
    const bool wasAnimated = isAnimated();
    _actions.push_back(std::make_unique<ActionRun>(*this, std::move(action), tag));
    // A node counts once however many actions it holds, so a second action adds nothing.
    if (!wasAnimated) countAnimated(1);
}

// Stopping only marks, because the action that is stopped may be the one that is running.
void Node::stopActionByTag(int tag) {
    for (const auto& run : _actions) {
        if (run->getTag() == tag) run->stop();
    }
}

void Node::stopAllActions() {
    for (const auto& run : _actions) run->stop();
}

bool Node::hasActions() const {
    // Stopped runs stay in the list until advance sweeps them out, so a list that is not empty
    // proves nothing here.
    return !std::ranges::all_of(_actions, &ActionRun::isOver);
}

void Node::setUpdateEnabled(bool enabled) {
    const bool wasAnimated = isAnimated();
    _updateEnabled = enabled;
    if (wasAnimated != isAnimated()) countAnimated(wasAnimated ? -1 : 1);
}

void Node::countAnimated(int delta) {
    for (Node* node = this; node; node = node->_parent) node->_animatedInTree += delta;
}

void Node::collectAnimated(std::vector<Node*>& nodes) {
    if (_animatedInTree == 0) return;
    if (isAnimated()) nodes.push_back(this);
    for (const auto& child : _children) child->collectAnimated(nodes);
}

void Node::advance(float dt) {
    // Actions started from here on begin in the next frame.
    for (size_t i = 0, count = _actions.size(); i < count && !_actionsPaused; ++i) _actions[i]->advance(dt);
    // The count drops only when this sweep removes the last action and updates are off; otherwise
    // the node is still animated.
    if (std::erase_if(_actions, [](const auto& run) { return run->isOver(); }) != 0 && !isAnimated()) {
        countAnimated(-1);
    }
    if (_updateEnabled) guarded([&] { update(dt); });
}

void Node::visit(DrawList& list, const DrawState& parent) {
    if (!_visible) return;
    const bool inherits = _cameraMask == CameraMask::INHERIT;
    // A mask of its own makes the node work out its screen transform afresh instead of from the
    // parent's, but colour still cascades.
    drawTree(list, {inherits ? parent.transform * getNodeToParent() : getNodeToScreen(), parent.color * _color});
}

void Node::drawTree(DrawList& list, const DrawState& state) {
    if (_children.empty()) return draw(list, state);

    // White and 255 are neutral when multiplied. With colour cascading off and opacity 128, the
    // children get white at 128.
    DrawState handedDown{state.transform, _cascadesColor ? state.color : kWhite};
    handedDown.color.a = _cascadesOpacity ? state.color.a : 255;

    const auto& children = getChildren();
    size_t next = 0;
    for (; next < children.size() && children[next]->_zOrder < 0; ++next) children[next]->visit(list, handedDown);
    draw(list, state);
    for (; next < children.size(); ++next) children[next]->visit(list, handedDown);
}

}  // namespace engine
