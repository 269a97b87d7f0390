// The window in which the player picks one item from a choose-one gift.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class SelectGiftCtrl final : public BaseCtrl<SelectGiftCtrl> {
public:
    void openView(int baseId);
};

}  // namespace game
