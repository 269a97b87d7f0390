// The root of a tree of nodes, with the camera that moves over the world.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();

    /// Shows the nodes whose camera mask is `DEFAULT`.
    Camera& getWorldCamera() { return _worldCamera; }
    const Camera& getWorldCamera() const { return _worldCamera; }

    /// Advances the actions and updates of every node in the tree by one frame.
    void animate(float dt);

private:
    Camera _worldCamera;
    std::vector<Node*> _animated;  // kept between frames for its capacity only
};

}  // namespace engine
