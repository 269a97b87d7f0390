// What a kind of map does of its own while the player is in it; by default, nothing. It lasts as long as the map is
// loaded, and so do its listeners and timers.
#pragma once

#include "sys/Scoped.h"

namespace game {

class BaseSceneLogic : public sys::Scoped {
public:
    /// Runs while the map loads, before the camera and the player's figure exist.
    virtual void enter(int /*mapId*/, int /*preMapId*/) {}
    virtual void leave() {}
    /// Runs each frame, after the figures and the camera.
    virtual void loop() {}
};

}  // namespace game
