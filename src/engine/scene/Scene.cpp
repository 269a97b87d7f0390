#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene() {
    setContentSize(kDesignSize);
}

void Scene::animate(float dt) {
    // Actions change the tree as they run, so it is walked first. No node is destroyed before the frame ends.
    _animated.clear();
    collectAnimated(_animated);
    const uint64_t leavingsBefore = _leavings;
    for (Node* node : _animated) {
        // An earlier node's action may have taken this one out, and closed whoever listens to it.
        if (_leavings != leavingsBefore) {
            const Node* top = node;
            while (top->_parent) top = top->_parent;
            if (top != this) continue;
        }
        node->advance(dt);
    }
}

}  // namespace engine
