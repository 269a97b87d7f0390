// The VIP levels that recharging reaches, and the VIP screen.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/vip/VipModel.h"

namespace game {

class VipCtrl final : public BaseCtrl<VipCtrl> {
public:
    const VipModel& getModel() const { return _model; }
    /// Whether a VIP gift up to the role's level waits to be claimed; the main screen's recharge button hears it too.
    bool checkRedPoint();
    void openView();
    void closeView();

private:
    VipModel _model;
};

}  // namespace game
