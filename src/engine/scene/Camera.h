// A scene is seen through two cameras: one fixed to the screen, and one that moves over the world.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

/// Which camera shows a node.
enum class CameraMask : uint8_t {
    INHERIT,  ///< Its parent's; the scene itself is on the `UI` camera.
    UI,       ///< The fixed camera, for screens.
    DEFAULT,  ///< The moving camera, for the world.
};

struct Camera {
    Vec2 position;    ///< The world point at the screen's bottom-left corner.
    float scale = 1;  ///< World units to one unit of the screen.

    Affine worldToScreen() const { return Affine::scaling({1 / scale, 1 / scale}) * Affine::translation(-position); }
    Vec2 screenToWorld(Vec2 point) const { return position + point * scale; }
};

}  // namespace engine
