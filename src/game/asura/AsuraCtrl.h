// The cross-server tower.
#pragma once

#include "data/proto/proto_173.h"
#include "game/base/BaseCtrl.h"
#include "game/tower/TowerModel.h"

namespace game {

class AsuraCtrl final : public BaseCtrl<AsuraCtrl> {
public:
    /// Whether a death in the present layer drops the player a layer.
    bool getIsFall() const;
    /// Whether the last reply about the champion brought the full record.
    bool isNewProto() const;
    /// That record; null before it has come.
    const proto::U17302* getLastFirstRole() const;
    void openTowerScene();
    void closeTowerScene();
    const TowerModel& getModel() const { return _model; }

private:
    void init() override;

    TowerModel _model{config::CrossTowerData};
};

}  // namespace game
