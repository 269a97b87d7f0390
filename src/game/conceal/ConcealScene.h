// What the hiding asks of the scene, which registers the answers; while none is registered, there is no scene. The
// newest registration counts.
#pragma once

#include "sys/Registry.h"

namespace config {
enum class SceneType;
}

namespace game {

struct ConcealScene {
    bool (*exists)();                           ///< Whether the scene has been made.
    void (*setShown)(bool shown);               ///< Shows or hides the world.
    bool (*isMapType)(config::SceneType type);  ///< Whether the present map is of this type.
};

using ConcealSceneRegistration = sys::Registration<ConcealScene>;

/// The registered scene; null while none is.
inline const ConcealScene* concealScene() {
    return sys::Registry<ConcealScene>::newest();
}

}  // namespace game
