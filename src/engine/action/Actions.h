// The ready-made actions. Times are in seconds, and "to" actions start from wherever the node is when their turn comes:
//
//     using namespace engine::action;
//     label.runAction(sequence(parallel(moveBy(0.4, {0, 60}), fadeOut(0.4)), removeSelf()));
#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine::action {

ActionPtr moveTo(double seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
ActionPtr moveBy(double seconds, Vec2 offset);
ActionPtr bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr scaleTo(double seconds, float scale);
ActionPtr scaleTo(double seconds, Vec2 scale);
/// Turns the shorter way round.
ActionPtr rotateTo(double seconds, float degrees);
ActionPtr rotateBy(double seconds, float degrees);
ActionPtr fadeTo(double seconds, int opacity);
ActionPtr fadeIn(double seconds);
ActionPtr fadeOut(double seconds);
ActionPtr tintTo(double seconds, Color color);
/// Hands the progress, 0 to 1, to `apply` in every frame.
ActionPtr tween(double seconds, std::function<void(float)> apply);

ActionPtr delay(double seconds);
/// An error in `callback` goes to the error hook; the steps behind it still run.
ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr parallel(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
ActionPtr ease(Easing easing, ActionPtr action);

namespace detail {
template <class... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
}  // namespace detail

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(detail::listOf(std::move(first), std::move(rest)...));
}

template <class... Rest>
ActionPtr parallel(ActionPtr first, Rest... rest) {
    return parallel(detail::listOf(std::move(first), std::move(rest)...));
}

}  // namespace engine::action
