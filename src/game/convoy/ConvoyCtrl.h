// The escort.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class ConvoyCtrl final : public BaseCtrl<ConvoyCtrl> {
public:
    void openView();
    /// Whether the player is escorting.
    bool getConvoyStatus() const;
    /// Blesses another player's escort.
    void sendBless(Int64 rid);
    /// Walks to where escorts start and opens the escort window there, or says that the player escorts already.
    void finConvoyStartWay();
    /// Takes on another escort; the escort window opens at the next opening of the main screen.
    void acceptConvoy();
    /// Escorts done today.
    int getPlayTimes() const;

private:
    void init() override;
};

}  // namespace game
