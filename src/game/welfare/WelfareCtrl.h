// Sign-in and other free rewards.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class WelfareCtrl final : public BaseCtrl<WelfareCtrl> {
public:
    /// Asks the server for the state of every reward.
    void initData();
    /// Whether all seven-day rewards are claimed.
    bool isAllSevenSign() const;
};

}  // namespace game
