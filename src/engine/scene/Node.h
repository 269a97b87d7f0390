// An element of the scene graph: a place, a size, a colour and children. A parent owns its children; everyone else
// holds a `Handle`. A node that is removed is cleaned up at once and destroyed at the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Camera.h"

namespace engine {

class DrawList;
class Scene;

/// What a node is drawn with, its own settings included.
struct DrawState {
    Affine transform;  ///< From the node's space to the design screen.
    Color color;       ///< Colour and opacity after cascading.
};

inline constexpr Vec2 kAnchorCenter{0.5, 0.5};

class Node : public Object {
public:
    using Children = std::vector<Owned<Node>, PackedAllocator<Owned<Node>>>;

    Node();
    ~Node() override;

    /// How many nodes exist, in a tree or not.
    static size_t getLiveCount();

    // The tree

    /// Makes a child in place: `auto& icon = cell.add<Sprite>();`
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addChild(Owned<T> child) {
        T* added = child.get();
        adopt(std::move(child));
        return *added;
    }
    template <class T>
    T& addChild(Owned<T> child, int zOrder) {
        T& added = addChild(std::move(child));
        added.setLocalZOrder(zOrder);
        return added;
    }

    /// Takes the node from its parent without clean-up: its actions wait until it is in the scene again. Empty when it
    /// has no parent.
    [[nodiscard]] Owned<Node> detach();
    /// Ends the node, unless it has no parent.
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return _parent; }
    /// In drawing order: by z-order, and among equals in the order they came or changed it.
    const Children& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    Node* findChild(std::string_view name) const;
    Node* findChildByTag(int tag) const;
    /// Throws when there is no child of that name and type.
    template <class T = Node>
    T& child(std::string_view name) const {
        return checkedCast<T>(requireChild(name));
    }
    /// The scene at the top of this node's tree, or null.
    const Scene* getScene() const;

    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    /// Children with a negative order are drawn behind their parent.
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return _zOrder; }

    /// Keeps one value of each type with the node, for as long as the node lives.
    template <class T>
    T& attach(T value) {
        return *static_cast<T*>(storeAttachment(typeid(T), std::make_shared<T>(std::move(value))));
    }
    template <class T>
    T* findAttachment() const {
        return static_cast<T*>(lookUpAttachment(typeid(T)));
    }

    // Clean-up

    /// `listener` runs once, when this node or one of its ancestors is ended or cleaned up.
    void addCleanupListener(std::function<void()> listener);
    /// Stops the actions and runs the clean-up listeners of this node and then of its descendants.
    void cleanup();

    /// Makes place, shape, appearance, name and attachments what a new node's are. The size stays.
    void resetProperties();

    // Place and shape

    void setPosition(Vec2 position) { reshape(_position, position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }
    Vec2 getPosition() const { return _position; }
    /// The point, in fractions of the size, that lies at the position and that scaling and rotation leave in place.
    void setAnchorPoint(Vec2 anchor) { reshape(_anchor, anchor); }
    Vec2 getAnchorPoint() const { return _anchor; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return _size; }
    void setScale(float scale) { setScale({scale, scale}); }
    void setScale(Vec2 scale) { reshape(_scale, scale); }
    void setScaleX(float scale) { setScale({scale, _scale.y}); }
    void setScaleY(float scale) { setScale({_scale.x, scale}); }
    Vec2 getScale() const { return _scale; }
    /// Degrees, clockwise.
    void setRotation(float degrees) { reshape(_rotation, degrees); }
    float getRotation() const { return _rotation; }
    /// Degrees.
    void setSkew(Vec2 degrees) { reshape(_skew, degrees); }
    Vec2 getSkew() const { return _skew; }
    /// Mirrors the node, children included, within its own bounds.
    void setFlippedX(bool flipped) { reshape(_flippedX, flipped); }
    void setFlippedY(bool flipped) { reshape(_flippedY, flipped); }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    /// The node's bounds in its parent's space.
    Rect getBoundingBox() const { return getNodeToParent().bounds({{}, _size}); }
    const Affine& getNodeToParent() const;
    Affine getNodeToWorld() const;
    /// To the design screen, through the node's camera.
    Affine getNodeToScreen() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorld() * point; }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;

    // Appearance

    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    /// Multiplies what the node draws. The opacity is left as it is.
    void setColor(Color color) { _color = color.withAlpha(_color.a); }
    Color getColor() const { return _color.withAlpha(255); }
    /// 0 to 255; other values are clamped.
    void setOpacity(int opacity) { _color.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255)); }
    int getOpacity() const { return _color.a; }
    /// Whether the children take on this node's colour, and its opacity. They do unless told otherwise.
    void setCascadeColorEnabled(bool enabled) { _cascadesColor = enabled; }
    void setCascadeOpacityEnabled(bool enabled) { _cascadesOpacity = enabled; }
    void setCameraMask(CameraMask mask) { _cameraMask = mask; }
    CameraMask getCameraMask() const { return _cameraMask; }

    // Actions; they advance while the node is in the running scene.

    void runAction(ActionPtr action, int tag = 0);
    void stopActionByTag(int tag);
    void stopAllActions();
    void pauseActions() { _actionsPaused = true; }
    void resumeActions() { _actionsPaused = false; }
    bool hasActions() const;

    /// Draws this node and its descendants. `parent` is what the parent hands down.
    void visit(DrawList& list, const DrawState& parent);

protected:
    /// Draws the node itself, between its children of negative order and the others.
    virtual void draw(DrawList&, const DrawState&) {}
    /// Draws the node and its children; nodes that clip them wrap this.
    virtual void drawTree(DrawList& list, const DrawState& state);
    /// Runs each frame, under the error guard, after `setUpdateEnabled(true)` and while in the running scene.
    virtual void update(float /*dt*/) {}
    void setUpdateEnabled(bool enabled);
    virtual void onSizeChanged() {}
    /// A child has come or gone.
    virtual void onChildrenChanged() {}

    void onRetire() override { cleanup(); }

private:
    friend class Scene;
    struct Attachment;

    template <class T>
    void reshape(T& property, T value) {
        property = value;
        _transformDirty = true;
    }

    void adopt(Owned<Node> child);
    void moveBehindEquals();
    Node& requireChild(std::string_view name) const;
    void* storeAttachment(const std::type_info& type, std::shared_ptr<void> value);
    void* lookUpAttachment(const std::type_info& type) const;
    bool isAnimated() const { return _updateEnabled || !_actions.empty(); }
    /// Adds `delta` to the count of animated nodes of this node and its ancestors.
    void countAnimated(int delta);
    void collectAnimated(std::vector<Node*>& nodes);
    void advance(float dt);

    /// Counts the nodes that have left their parents, so that a frame can tell whether its tree has lost any.
    static inline uint64_t _leavings = 0;

    Node* _parent = nullptr;
    mutable Children _children;
    mutable Affine _transform;
    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Vec2 _skew;
    Size _size;
    float _rotation = 0;
    Color _color;
    int _zOrder = 0;
    int _tag = 0;
    uint64_t _arrival = 0;
    // The nodes in this subtree, this one included, that update or hold actions, so that the walk over the tree each
    // frame passes over the branches with nothing to run.
    int _animatedInTree = 0;
    CameraMask _cameraMask = CameraMask::INHERIT;
    bool _visible = true;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _cascadesColor = true;
    bool _cascadesOpacity = true;
    bool _updateEnabled = false;
    bool _actionsPaused = false;
    mutable bool _transformDirty = false;
    mutable bool _childrenUnsorted = false;

    std::vector<std::unique_ptr<ActionRun>, PackedAllocator<std::unique_ptr<ActionRun>>> _actions;
    std::string _name;
    std::vector<std::function<void()>> _cleanupListeners;
    std::vector<Attachment> _attachments;
};

}  // namespace engine
