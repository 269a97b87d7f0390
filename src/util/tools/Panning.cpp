/*
 * Keeps a dragged picture within its bounds, one axis at a time, and runs a marker's endless
 * bobbing.
 */
#include "util/tools/Panning.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace util {
namespace {

constexpr double kBobSeconds = 1;

// A picture of 1000 in a panel of 600 may lie from -400 to 0: 50 becomes 0 and -450 becomes -400.
float clampAxis(float at, float picture, float panel) {
    at = std::min(at, 0.F);
    return std::max(at, -(picture - panel));
}

}  // namespace

engine::Vec2 clampInto(engine::Vec2 position, engine::Size picture, engine::Size panel) {
    return {clampAxis(position.x, picture.width, panel.width), clampAxis(position.y, picture.height, panel.height)};
}

void bob(engine::Node& marker, float height, int tag) {
    using namespace engine::action;
    // Without this a second call would add another bob on top of the first.
    marker.stopActionByTag(tag);
    marker.runAction(forever(sequence(moveBy(kBobSeconds, {0, height}), moveBy(kBobSeconds, {0, -height}))), tag);
}

}  // namespace util
