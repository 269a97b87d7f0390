/*
 * Takes screen points into a node's space through the inverse of its transform.
 */
#include "engine/input/TouchTarget.h"

namespace engine {

bool TouchTarget::hitTest(Vec2 screenPoint) const {
    const auto toNode = getNodeToScreen().inverse();
    const Rect bounds = getTouchBounds();
    // A node whose transform has no inverse, as at zero scale, is never hit.
    return toNode && !bounds.size.empty() && bounds.contains(*toNode * screenPoint);
}

Vec2 TouchTarget::fromScreen(Vec2 screenPoint) const {
    return getNodeToScreen().inverse().value_or(Affine{}) * screenPoint;
}

}  // namespace engine
