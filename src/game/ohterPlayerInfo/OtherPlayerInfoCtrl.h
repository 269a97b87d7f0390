// The window that shows another player's role.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class OtherPlayerInfoCtrl final : public BaseCtrl<OtherPlayerInfoCtrl> {
public:
    void openView(Int64 rid);
};

}  // namespace game
