/*
 * Turns presses, moves and releases into gestures, one for each touch id. A press walks the scene
 * from front to back and offers the touch to listeners and targets until one swallows it;
 * scrollers around a target that propagates are signed up as watchers. Later steps go to the
 * watchers first, and one that takes the touch has it canceled for the targets inside it.
 * Callbacks may remove nodes, so nodes are kept as handles and checked against the scene before a
 * step is delivered.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Error.h"

namespace engine {

namespace {

/// Velocity is measured over the longer span, and unknown within the shorter.
constexpr double kVelocitySeconds = 0.1;
constexpr double kLeastVelocitySeconds = 0.01;
/// The longest pause between the two taps of a double tap, and how far from the first the second may land.
constexpr double kDoubleTapSeconds = 0.4;
constexpr float kDoubleTapSlop = 40;

bool isBelow(const Node& node, const Node& ancestor) {
    const Node* parent = node.getParent();
    return parent && (parent == &ancestor || isBelow(*parent, ancestor));
}

}  // namespace

// Drops samples older than 0.1 s and measures from the oldest one left: 30 units in 0.05 s make
// 600 units a second. The sample just added has an age of zero, so the list never runs empty.
// After a rest of 0.2 s it is the only one left, and a release then has no velocity.
void TouchDispatcher::Gesture::advance(TouchPhase phase, Vec2 point) {
    touch.phase = phase;
    touch.previous = std::exchange(touch.location, point);

    const double now = Clock::instance->monotonicSeconds();
    samples.push_back({now, point});
    while (now - samples.front().time > kVelocitySeconds) samples.pop_front();
    const double span = now - samples.front().time;
    touch.velocity = span < kLeastVelocitySeconds ? Vec2{} : (point - samples.front().point) / static_cast<float>(span);
}

void TouchDispatcher::press(Vec2 point, int id) {
    proceed(id, TouchPhase::CANCELED, point);  // in case the release of the last touch was lost
    if (_focus && !_focus->hitTest(point)) setFocus(nullptr);

    Gesture gesture{.touch = {.id = id, .location = point, .start = point}};
    gesture.advance(TouchPhase::BEGAN, point);

    std::vector<Receiver> candidates;
    collect(_scene, point, candidates);
    for (const Receiver& candidate : candidates) {
        // The callback of a candidate further in front may have removed this one.
        if (!isInScene(candidate.node)) continue;
        if (candidate.isListener ? offerToListener(gesture, candidate) : offerToTarget(gesture, candidate)) break;
    }
    _gestures.emplace(id, std::move(gesture));
}

void TouchDispatcher::move(Vec2 point, int id) {
    proceed(id, TouchPhase::MOVED, point);
}

void TouchDispatcher::release(Vec2 point, int id) {
    proceed(id, TouchPhase::ENDED, point);
}

void TouchDispatcher::cancelAll() {
    // Starts again from the first entry each time, since callbacks may change the table.
    while (!_gestures.empty()) {
        const Touch touch = _gestures.begin()->second.touch;
        proceed(touch.id, TouchPhase::CANCELED, touch.location);
    }
}

// Asks the innermost scroller around the front target first, and goes on outwards until one uses
// the wheel.
void TouchDispatcher::wheel(Vec2 point, Vec2 notches) {
    for (const auto& scroller : scrollersAround(findTargetsAt(point))) {
        bool used = true;
        guarded([&] { used = scroller->receiveWheel(notches); });
        if (used) return;
    }
}

std::vector<TouchTarget*> TouchDispatcher::findTargetsAt(Vec2 point) const {
    std::vector<Receiver> candidates;
    collect(_scene, point, candidates);

    std::vector<TouchTarget*> targets;
    for (const Receiver& candidate : candidates) {
        if (candidate.isListener) continue;
        if (targets.emplace_back(&checkedCast<TouchTarget>(*candidate.node))->_swallows) break;
    }
    return targets;
}

void TouchDispatcher::setFocus(TouchTarget* target) {
    // The focus changes before the loser hears of it, so its callback may set the focus itself.
    TouchTarget* loser = std::exchange(_focus, target).get();
    if (loser && loser != target) guarded([&] { loser->onFocusLost(); });
}

// Fills `found` from front to back, relying on children being sorted by rising z-order. For
// children at -1, 0 and 2 the order is 2, 0, the node's listener, the node itself, -1. A hidden
// node, or a target that does not admit the point, shuts out its whole subtree, while a failed hit
// test leaves out only that target.
void TouchDispatcher::collect(Node& node, Vec2 point, std::vector<Receiver>& found) {
    if (!node.isVisible()) return;
    const auto* target = dynamic_cast<TouchTarget*>(&node);
    if (target && !target->admitsTouchAt(point)) return;

    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) collect(**child, point, found);
    if (node.findAttachment<TouchListener>()) found.push_back({node, true});
    if (target && target->_touchEnabled && target->hitTest(point)) found.push_back({node, false});
    for (; child != children.rend(); ++child) collect(**child, point, found);
}

// Climbs from each target to the root, so inner scrollers come before outer ones, and a target
// that scrolls comes first itself. Targets that share a scroller list it more than once.
std::vector<Handle<TouchTarget>> TouchDispatcher::scrollersAround(const std::vector<TouchTarget*>& targets) {
    std::vector<Handle<TouchTarget>> scrollers;
    for (TouchTarget* target : targets) {
        for (Node* node = target; node; node = node->getParent()) {
            auto* around = dynamic_cast<TouchTarget*>(node);
            if (around && around->_touchEnabled && around->scrolls()) scrollers.emplace_back(around);
        }
    }
    return scrollers;
}

// True when a touch follows the last tap closely and that tap's target no longer takes touches
// where it was tapped. A touch 0.3 s later and 20 units away is close enough; one after 0.5 s is
// not.
bool TouchDispatcher::followsVanishedTap(Vec2 point) const {
    if (!_lastTap) return false;
    const double since = Clock::instance->monotonicSeconds() - _lastTap->time;
    if (since < 0 || since > kDoubleTapSeconds || point.distance(_lastTap->point) > kDoubleTapSlop) return false;
    // Closed, hidden, moved away or disabled: whatever way the tap's target went, it takes no touch there now.
    const Node* taker = _lastTap->taker.get();
    return !taker || std::ranges::none_of(findTargetsAt(_lastTap->point),
                                          [&](const TouchTarget* target) { return target == taker; });
}

bool TouchDispatcher::isInScene(const Handle<Node>& node) const {
    // A node that was let go of lives until the end of the frame, so a live handle is not enough:
    // its parents must still lead to the scene.
    return node && (node == &_scene || isBelow(*node, _scene));
}

bool TouchDispatcher::isBusy(const Node& node) const {
    const auto isIt = [&](const auto& handle) { return handle.get() == &node; };
    return std::ranges::any_of(_gestures, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.receivers, isIt, &Receiver::node) ||
               std::ranges::any_of(entry.second.watchers, isIt);
    });
}

bool TouchDispatcher::offerToListener(Gesture& gesture, const Receiver& receiver) {
    // Copied, because `began` may detach the very listener that is running.
    const TouchListener listener = *receiver.node->findAttachment<TouchListener>();
    bool follows = !listener.began;
    if (listener.began) guarded([&] { follows = listener.began(gesture.touch); });
    if (follows) gesture.receivers.push_back(receiver);
    return follows && listener.swallows;
}

// A target that another gesture holds is not given this touch, but still keeps it from what lies
// behind if it swallows.
bool TouchDispatcher::offerToTarget(Gesture& gesture, const Receiver& receiver) {
    auto& target = checkedCast<TouchTarget>(*receiver.node);
    if (!isBusy(target)) {
        if (!gesture.taker) gesture.taker = receiver.node;  // the first is the front one
        gesture.receivers.push_back(receiver);
        if (target._propagates) addWatchers(gesture, target);
        deliver(receiver, gesture.touch);
    }
    return target._swallows;
}

void TouchDispatcher::addWatchers(Gesture& gesture, TouchTarget& target) {
    for (const auto& scroller : scrollersAround({&target})) {
        if (isBusy(*scroller) || std::ranges::count(gesture.watchers, scroller) > 0) continue;
        gesture.watchers.push_back(scroller);
        // The answer is not used at the press; a scroller can take the touch from the next step
        // on.
        guarded([&] { scroller->watchTouch(gesture.touch); });
    }
}

void TouchDispatcher::proceed(int id, TouchPhase phase, Vec2 point) {
    // The gesture is out of the table while its callbacks run, so they may do anything to the dispatcher.
    auto entry = _gestures.extract(id);
    // A move or release whose id has no gesture ends here.
    if (!entry) return;
    Gesture& gesture = entry.mapped();
    gesture.advance(phase, point);

    // Comes before the receivers, so that a button in a list that starts to scroll hears CANCELED
    // instead of this step.
    showToWatchers(gesture);
    if (phase == TouchPhase::ENDED && gesture.taker) {
        // Noted before the target hears of the end, since its callback may close it.
        _lastTap = EndedTap{point, Clock::instance->monotonicSeconds(), *gesture.taker};
    }
    std::erase_if(gesture.receivers, [&](const Receiver& receiver) {
        deliver(receiver, gesture.touch);
        return !isInScene(receiver.node);
    });
    // After ENDED or CANCELED the gesture is not put back, and goes away with `entry`.
    if (phase == TouchPhase::MOVED) _gestures.insert(std::move(entry));
}

void TouchDispatcher::showToWatchers(Gesture& gesture) {
    // Walks a copy, since the list changes on the way. Within one target's scrollers the inner
    // ones come first, so an inner one can take the touch before an outer one sees this step.
    for (const auto& watcher : std::vector(gesture.watchers)) {
        if (!isInScene(watcher)) {
            if (watcher) watcher->abandonTouch();
            std::erase(gesture.watchers, watcher);
            continue;
        }
        bool takes = false;
        guarded([&] { takes = watcher->watchTouch(gesture.touch); });
        if (takes) return handOver(gesture, *watcher);
    }
}

// Leaves `taker` as the only watcher. Targets strictly below it are canceled and dropped;
// listeners, `taker` itself and targets elsewhere keep the touch, which is why the phase is
// changed in a copy.
void TouchDispatcher::handOver(Gesture& gesture, TouchTarget& taker) {
    Touch canceled = gesture.touch;
    canceled.phase = TouchPhase::CANCELED;

    for (const auto& watcher : std::exchange(gesture.watchers, {taker})) {
        if (watcher != &taker && isInScene(watcher)) guarded([&] { watcher->watchTouch(canceled); });
    }
    std::erase_if(gesture.receivers, [&](const Receiver& receiver) {
        const bool loses = !receiver.isListener && receiver.node && isBelow(*receiver.node, taker);
        if (loses) deliver(receiver, canceled);
        return loses;
    });
}

// A target that has left the scene is told to abandon the touch, while a listener there hears
// nothing. BEGAN reaches targets alone this way, since `offerToListener` has already called
// `began`.
void TouchDispatcher::deliver(const Receiver& receiver, const Touch& touch) {
    if (!receiver.node) return;
    const bool present = isInScene(receiver.node);
    guarded([&] {
        if (!receiver.isListener) {
            auto& target = checkedCast<TouchTarget>(*receiver.node);
            present ? target.receiveTouch(touch) : target.abandonTouch();
        } else if (const auto* listener = receiver.node->findAttachment<TouchListener>(); listener && present) {
            // A pooled node may have lost its listener since the touch began.
            const auto callback = touch.phase == TouchPhase::MOVED   ? listener->moved
                                  : touch.phase == TouchPhase::ENDED ? listener->ended
                                                                     : listener->canceled;
            if (callback) callback(touch);
        }
    });
}

}  // namespace engine
