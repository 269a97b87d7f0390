// The tower of the player's own server.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class TowerCtrl final : public BaseCtrl<TowerCtrl> {
public:
    void openTowerScene();
    void closeTowerScene();
};

}  // namespace game
