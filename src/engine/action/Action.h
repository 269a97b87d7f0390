// A change to a node over time. `engine/action/Actions.h` has the ready-made ones.
#pragma once

#include <memory>

#include "engine/base/PackedHeap.h"

namespace engine {

class ActionRun;
class Node;

class Action {
public:
    ENGINE_PACKED_ALLOCATION

    /// Seconds; infinite for an action that never ends.
    explicit Action(double duration) : _duration(duration > 0 ? duration : 0) {}
    virtual ~Action() = default;

    double getDuration() const { return _duration; }

    /// Called before the first `seek`, and again for each repetition.
    virtual void start(ActionRun&) {}
    /// Brings the node to `time` seconds after the start. The last call is at the duration exactly; an easing may
    /// overshoot either end before that.
    virtual void seek(ActionRun& run, double time) = 0;

private:
    double _duration;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action under way on a node.
class ActionRun {
public:
    ENGINE_PACKED_ALLOCATION

    ActionRun(Node& node, ActionPtr action, int tag) : _node(node), _action(std::move(action)), _tag(tag) {}

    Node& getNode() const { return _node; }
    int getTag() const { return _tag; }
    bool isOver() const { return _over; }
    void stop() { _over = true; }
    void advance(float dt);

private:
    Node& _node;
    ActionPtr _action;
    int _tag;
    double _time = 0;
    bool _started = false;
    bool _over = false;
};

}  // namespace engine
