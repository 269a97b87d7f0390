// The peach garden: its scene and the way out of it.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class PantaoCtrl final : public BaseCtrl<PantaoCtrl> {
public:
    /// Leaves the peach garden for the field map the player came from.
    void exitScene();
};

}  // namespace game
