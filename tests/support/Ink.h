// Where things lie on the screen, for tests of a layout's placement: a node's own rectangle, and what the sprites
// below a node draw, their frames' transparent margins left out.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace support {

/// The node's rectangle on the screen.
engine::Rect screenRectOf(const engine::Node& node);

/// What the visible sprites and pictures below the node, and the node itself, draw, on the screen; none while nothing
/// draws.
std::optional<engine::Rect> inkOf(const engine::Node& node);

}  // namespace support
