// The window that shows another player's role.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class OtherPlayerInfoCtrl final : public BaseCtrl<OtherPlayerInfoCtrl> {
public:
    /// On the `tab`-th of the tabs that the other player has unlocked, from 1.
    void openView(Int64 rid, int tab = 1);
};

}  // namespace game
