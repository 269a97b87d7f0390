// Where the numbers show, which the scene registers; while none is registered, they show nowhere. The newest
// registration counts.
#pragma once

#include "sys/Registry.h"

namespace engine {
class Node;
}

namespace game {

struct BloodStage {
    /// The scene's layer for the numbers; null while it shows no map.
    engine::Node* (*layer)();
};

using BloodStageRegistration = sys::Registration<BloodStage>;

/// The registered layer; null while none is, or while the scene shows no map.
inline engine::Node* bloodLayer() {
    const BloodStage* stage = sys::Registry<BloodStage>::newest();
    return stage ? stage->layer() : nullptr;
}

}  // namespace game
