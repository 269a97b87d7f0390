// Hands touches and the mouse wheel to the nodes of a scene, front to back. Every callback runs under the error guard,
// and any of them may remove any node.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/input/TouchTarget.h"

namespace engine {

/// Points are on the design screen; `id` tells fingers apart.
class TouchDispatcher : public Singleton<TouchDispatcher> {
public:
    explicit TouchDispatcher(Node& scene) : _scene(scene) {}

    void press(Vec2 point, int id = 0);
    /// Does nothing unless that finger is down, as does `release`.
    void move(Vec2 point, int id = 0);
    void release(Vec2 point, int id = 0);
    /// Cancels every touch under way, as when the window goes to the background.
    void cancelAll();
    /// Positive notches ask to see what is further up (y) or further right (x).
    void wheel(Vec2 point, Vec2 notches);

    /// The targets that a touch at `point` would reach, front to back; the last is the one that swallows it, if any
    /// does. Attached listeners are not asked.
    std::vector<TouchTarget*> findTargetsAt(Vec2 point) const;

    /// `target`, which may be null, has the focus until a touch begins elsewhere.
    void setFocus(TouchTarget* target);
    TouchTarget* getFocus() const { return _focus.get(); }

    /// Whether a finger that is down is on `node`, or on a node inside it when it scrolls.
    bool isBusy(const Node& node) const;

    /// Whether a touch that begins at `point` now follows closely on a tap whose taker is no longer there to take
    /// touches, as the second of a double tap on a window's close button does: what lay under the taker should not
    /// take it as a tap of its own.
    bool followsVanishedTap(Vec2 point) const;

private:
    /// A node's `TouchListener`, or else the node itself as a `TouchTarget`.
    struct Receiver {
        Handle<Node> node;
        bool isListener = false;
    };
    /// The end of the last tap that a target took.
    struct EndedTap {
        Vec2 point;
        double time = 0;
        Handle<Node> taker;
    };
    struct Sample {
        double time = 0;
        Vec2 point;
    };
    struct Gesture {
        Touch touch;
        std::vector<Receiver> receivers;
        /// The front one of the targets that the touch began on, if any, kept when it goes while the finger is down.
        std::optional<Handle<Node>> taker;
        std::vector<Handle<TouchTarget>> watchers;  ///< Innermost first.
        std::deque<Sample> samples;

        void advance(TouchPhase phase, Vec2 point);
    };

    static void collect(Node& node, Vec2 point, std::vector<Receiver>& found);
    static std::vector<Handle<TouchTarget>> scrollersAround(const std::vector<TouchTarget*>& targets);

    bool isInScene(const Handle<Node>& node) const;
    /// Each returns whether the touch is swallowed.
    bool offerToListener(Gesture& gesture, const Receiver& receiver);
    bool offerToTarget(Gesture& gesture, const Receiver& receiver);
    void addWatchers(Gesture& gesture, TouchTarget& target);

    void proceed(int id, TouchPhase phase, Vec2 point);
    void showToWatchers(Gesture& gesture);
    void handOver(Gesture& gesture, TouchTarget& taker);
    void deliver(const Receiver& receiver, const Touch& touch);

    Node& _scene;
    std::map<int, Gesture> _gestures;
    Handle<TouchTarget> _focus;
    std::optional<EndedTap> _lastTap;
};

}  // namespace engine
