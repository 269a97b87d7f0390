// The privilege card: what it grants and the window that sells and renews it.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class TequanCtrl final : public BaseCtrl<TequanCtrl> {
public:
    void openView();
    /// Whether the player's privilege card is active.
    bool getTequanStatus() const;
};

}  // namespace game
