// What the effects ask of the scene, which registers the answers; while none is registered, no scene runs. The newest
// registration counts.
#pragma once

#include "sys/Registry.h"

namespace engine {
class Node;
}

namespace game {

struct EffectStage {
    bool (*isStarted)();  ///< Whether the scene has started.
    /// Its layers above and below the figures; null while it shows no map.
    engine::Node* (*upperLayer)();
    engine::Node* (*lowerLayer)();
    void (*shakeCamera)(int shakeId);
};

using EffectStageRegistration = sys::Registration<EffectStage>;

/// The registered scene; null while none is.
inline const EffectStage* effectStage() {
    return sys::Registry<EffectStage>::newest();
}

}  // namespace game
