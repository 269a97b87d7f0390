// The arena.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class ArenaCtrl final : public BaseCtrl<ArenaCtrl> {
public:
    void openFightView();
    void closeFightView();
};

}  // namespace game
