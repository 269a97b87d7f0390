// The beauty companions.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class MeiRenCtrl final : public BaseCtrl<MeiRenCtrl> {
public:
    /// At that beauty's page.
    void openView(int beautyId);
};

}  // namespace game
