// A node that takes touches within its bounds: the side of a widget that the touch dispatcher sees.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class TouchTarget : public Node {
public:
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    /// Whether a touch that lands here is kept from whatever lies behind. It is, unless told otherwise.
    void setSwallowTouches(bool swallows) { _swallows = swallows; }
    bool isSwallowTouches() const { return _swallows; }
    /// Whether a scroll view around this node may turn a touch that landed here into a drag. It may, unless told
    /// otherwise.
    void setPropagateTouchEvents(bool propagates) { _propagates = propagates; }

    /// Whether the point of the design screen lies within the node's bounds.
    virtual bool hitTest(Vec2 screenPoint) const;
    /// A point of the design screen in the node's space.
    Vec2 fromScreen(Vec2 screenPoint) const;

protected:
    /// What `hitTest` tests, in the node's space.
    virtual Rect getTouchBounds() const { return {{}, getContentSize()}; }
    /// Whether a touch at this point can reach this node or any of its descendants.
    virtual bool admitsTouchAt(Vec2 /*screenPoint*/) const { return true; }
    /// Every phase of a touch that landed here; one touch at a time.
    virtual void receiveTouch(const Touch&) = 0;
    /// The node left the scene while it was being touched, and hears no more of that touch.
    virtual void abandonTouch() {}
    /// A touch began elsewhere, or another node was given the focus.
    virtual void onFocusLost() {}

    /// Whether `watchTouch` and `receiveWheel` are wanted.
    virtual bool scrolls() const { return false; }
    /// Sees, before they do, the touches on this node and its descendants. Returning true takes the touch over, which
    /// cancels it for the descendants and for other watchers.
    virtual bool watchTouch(const Touch&) { return false; }
    /// Returns whether the turn of the wheel was of use here.
    virtual bool receiveWheel(Vec2 /*notches*/) { return false; }

private:
    friend class TouchDispatcher;

    bool _touchEnabled = false;
    bool _swallows = true;
    bool _propagates = true;
};

}  // namespace engine
