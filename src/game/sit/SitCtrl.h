// Meditation, alone or with a partner.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class SitCtrl final : public BaseCtrl<SitCtrl> {
public:
    /// Asks the server to let the role sit down, or get up.
    void doSit();
    /// Asks that player to cultivate together.
    void doDouble(Int64 rid);
    /// When the meditation began, in the server's seconds; 0 until it is known.
    int64_t getSitTime() const;
    /// The experience that this meditation has brought.
    int64_t getExp() const;
    /// The nearby players who could be invited.
    void openListView();
};

}  // namespace game
