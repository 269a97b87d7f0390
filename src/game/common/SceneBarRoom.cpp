#include "game/common/SceneBarRoom.h"

#include "game/base/Hud.h"

namespace game {

void SceneBarRoom::take() {
    if (_held) return;
    _held = true;
    ++holders;
    placeThePlate();
}

void SceneBarRoom::give() {
    if (!_held) return;
    _held = false;
    --holders;
    placeThePlate();
}

// A plate made later, with the main screen, looks for itself as it opens.
void SceneBarRoom::placeThePlate() {
    Hud::makeRoomForSceneBar();
}

}  // namespace game
