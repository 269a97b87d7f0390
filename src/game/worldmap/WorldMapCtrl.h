// The window with the map of the scene and of the world.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class WorldMapCtrl final : public BaseCtrl<WorldMapCtrl> {
public:
    void closeView();
    void openView();
};

}  // namespace game
