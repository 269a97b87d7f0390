// A picture larger than the panel that shows it, panned by dragging, and a marker that bobs over it. A picture smaller
// than its panel ends against the panel's right or top edge, as the clamp runs the lower bound last.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace util {

/// The place of a picture's bottom-left corner in its panel, held so that the picture covers the panel.
engine::Vec2 clampInto(engine::Vec2 position, engine::Size picture, engine::Size panel);

/// Makes `marker` rise `height` units in a second and sink back, over and over, until its action `tag` is stopped.
void bob(engine::Node& marker, float height, int tag);

}  // namespace util
