#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene() {
    setContentSize(kDesignSize);
}

void Scene::animate(float dt) {
    // Actions change the tree as they run, so it is walked first. No node is destroyed before the frame ends.
    _animated.clear();
    collectAnimated(_animated);
    for (Node* node : _animated) node->advance(dt);
}

}  // namespace engine
