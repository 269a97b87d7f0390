// A figure of the scene as the effects on it, the numbers over it and the casts at it see it. Every figure of the scene
// is one; a `Handle` to it does not dangle.
#pragma once

#include "data/fields/Int64.h"
#include "engine/base/Geometry.h"
#include "sys/Scoped.h"

namespace engine {
class Node;
}

namespace game {

class SceneFigure : public sys::Scoped {
public:
    /// The server's id; zero for followers and NPCs.
    virtual Int64 getRid() const = 0;
    virtual bool isMainRole() const = 0;
    virtual bool isInScene() const = 0;
    /// A figure that cannot die never is.
    virtual bool isDead() const { return false; }
    /// Where its feet are, in whole map pixels.
    virtual engine::Vec2 getPixelPos() const = 0;
    /// Carries everything that is drawn of the figure; its origin is at the feet.
    virtual engine::Node& getLayer() const = 0;
    /// How far above the feet its head is.
    virtual float getModelHeight() const = 0;
};

}  // namespace game
