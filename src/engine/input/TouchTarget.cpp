#include "engine/input/TouchTarget.h"

namespace engine {

bool TouchTarget::hitTest(Vec2 screenPoint) const {
    const auto toNode = getNodeToScreen().inverse();
    return toNode && !getContentSize().empty() && Rect{{}, getContentSize()}.contains(*toNode * screenPoint);
}

Vec2 TouchTarget::fromScreen(Vec2 screenPoint) const {
    return getNodeToScreen().inverse().value_or(Affine{}) * screenPoint;
}

}  // namespace engine
