// The recharge screen and its orders.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class ChargeCtrl final : public BaseCtrl<ChargeCtrl> {
public:
    void openView();
};

}  // namespace game
