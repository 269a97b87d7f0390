// The war between guilds, and its exchange.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class GuildWarCtrl final : public BaseCtrl<GuildWarCtrl> {
public:
    /// Whether the player's guild holds the totems.
    bool isMyHoldTotems() const;
    void openExchangeView();
    /// Whether automatic battle goes for the towers first.
    bool isSpecialHang() const;
};

}  // namespace game
