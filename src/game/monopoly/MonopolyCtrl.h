// The board game.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class MonopolyCtrl final : public BaseCtrl<MonopolyCtrl> {
public:
    void onSetMonopolyBeginBtn(bool enabled);
};

}  // namespace game
