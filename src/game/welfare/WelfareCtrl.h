// Sign-in and other free rewards.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/welfare/WelfareModel.h"

namespace game {

class WelfareCtrl final : public BaseCtrl<WelfareCtrl> {
public:
    /// Asks the server for the state of every reward.
    void initData();
    /// The welfare hall, on its page `page` (6 is the feedback page).
    void openView(int page);
    const WelfareModel& getModel() const { return _model; }
    /// The share sheet has shared: the server is told, and the share tab's state becomes shared.
    void shareSuccess();

private:
    WelfareModel _model;
};

}  // namespace game
