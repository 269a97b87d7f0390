// The player's death and revival.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class RebornCtrl final : public BaseCtrl<RebornCtrl> {
public:
    /// Shows the revive dialog.
    void openView();
};

}  // namespace game
