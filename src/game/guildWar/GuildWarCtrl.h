// The war between guilds, and its exchange.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class GuildWarCtrl final : public BaseCtrl<GuildWarCtrl> {
public:
    void openExchangeView();
    /// Whether automatic battle goes for the towers first.
    bool isSpecialHang() const;
};

}  // namespace game
