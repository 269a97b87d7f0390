// The tower of the player's own server.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/tower/TowerModel.h"

namespace game {

class TowerCtrl final : public BaseCtrl<TowerCtrl> {
public:
    /// Whether a death in the present layer drops the player a layer.
    bool getIsFall() const;
    void openTowerScene();
    void closeTowerScene();
    const TowerModel& getModel() const { return _model; }

private:
    void init() override;

    TowerModel _model{config::TowerData};
};

}  // namespace game
