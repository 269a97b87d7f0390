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
};

}  // namespace game
