// The actions that change one property of a node.

#include <optional>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/base/Error.h"
#include "engine/scene/Node.h"

namespace engine::action {
namespace {

/// `begin` looks at the node when the action starts and returns the function that applies a progress to it.
template <class Begin>
class Tween final : public Action {
public:
    Tween(double seconds, Begin begin) : Action(seconds), _begin(std::move(begin)) {}

    // Each start replaces the function of the last one, so a repeated tween begins from wherever
    // the node is by then.
    void start(ActionRun& run) override { _apply.emplace(_begin(run.getNode())); }
    void seek(ActionRun&, double time) override {
        (*_apply)(getDuration() > 0 ? static_cast<float>(time / getDuration()) : 1.f);
    }

private:
    Begin _begin;
    std::optional<std::invoke_result_t<Begin, Node&>> _apply;
};

template <class Begin>
ActionPtr makeTween(double seconds, Begin begin) {
    return std::make_unique<Tween<Begin>>(seconds, std::move(begin));
}

// A duration of 0 makes a run, a sequence or a parallel seek it once and count it as finished, so
// `step` runs once per start.
template <class Step>
ActionPtr instant(Step step) {
    return makeTween(0, [step](Node& node) { return [step, &node](float) { step(node); }; });
}

}  // namespace

ActionPtr moveTo(double seconds, Vec2 position) {
    return makeTween(seconds, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float t) { node.setPosition(lerp(from, position, t)); };
    });
}

ActionPtr moveBy(double seconds, Vec2 offset) {
    return makeTween(seconds, [=](Node& node) {
        // Each call adds just the progress made since the last. For an offset of 10, progress of
        // 0.25 and then 0.6 adds 2.5 and then 3.5, and an easing that goes back takes some away
        // again.
        return [=, &node, applied = 0.f](float t) mutable {
            node.setPosition(node.getPosition() + offset * (t - std::exchange(applied, t)));
        };
    });
}

ActionPtr bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return makeTween(seconds, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float t) {
            const float u = 1 - t;
            node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             end * (t * t * t));
        };
    });
}

ActionPtr scaleTo(double seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

ActionPtr scaleTo(double seconds, Vec2 scale) {
    return makeTween(seconds, [=](Node& node) {
        return [=, &node, from = node.getScale()](float t) { node.setScale(lerp(from, scale, t)); };
    });
}

ActionPtr rotateTo(double seconds, float degrees) {
    return makeTween(seconds, [=](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees the difference of -340
        // becomes 20, so the node turns from -10, the same angle as 350, up to 10.
        const float turn = std::remainder(degrees - node.getRotation(), 360.f);
        return [=, &node](float t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

ActionPtr rotateBy(double seconds, float degrees) {
    return makeTween(seconds, [=](Node& node) {
        // Whole turns are dropped from the starting angle, 370 becoming 10, so that endless
        // repetition does not let it grow and lose precision.
        return
            [=, &node, from = std::fmod(node.getRotation(), 360.f)](float t) { node.setRotation(from + degrees * t); };
    });
}

ActionPtr fadeTo(double seconds, int opacity) {
    return makeTween(seconds, [=](Node& node) {
        return [=, &node, from = node.getOpacity()](float t) {
            // Rounded, as the cast alone would cut the fraction off: half way from 0 to 255 is
            // 127.5, which gives 128.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
        };
    });
}

ActionPtr fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(double seconds, Color color) {
    return makeTween(seconds, [=](Node& node) {
        return [=, &node, from = node.getColor()](float t) { node.setColor(lerp(from, color, t)); };
    });
}

ActionPtr tween(double seconds, std::function<void(float)> apply) {
    // The reference points into the closure that the tween keeps in `_begin`, which lives as long
    // as `_apply` does, so `apply` is not copied at each start.
    return makeTween(seconds, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

ActionPtr delay(double seconds) {
    return makeTween(seconds, [](Node&) { return [](float) {}; });
}

ActionPtr call(std::function<void()> callback) {
    // An error that left the callback would end the whole run in `ActionRun::advance`, and the
    // later steps of a sequence with it.
    return tween(0, [callback = std::move(callback)](float) { guarded(callback); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::action
