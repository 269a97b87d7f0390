// The escort.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class ConvoyCtrl final : public BaseCtrl<ConvoyCtrl> {
public:
    void openView();
    /// Whether the player is escorting.
    bool getConvoyStatus() const;
};

}  // namespace game
