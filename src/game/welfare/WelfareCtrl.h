// Sign-in and other free rewards.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/welfare/WelfareModel.h"

namespace game {

class WelfareCtrl final : public BaseCtrl<WelfareCtrl> {
public:
    /// Asks the server for the state of every reward.
    void initData();
    const WelfareModel& getModel() const { return _model; }

private:
    WelfareModel _model;
};

}  // namespace game
