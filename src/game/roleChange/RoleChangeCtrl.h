// Changes of the role's name, sex and portrait.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class RoleChangeCtrl final : public BaseCtrl<RoleChangeCtrl> {
public:
    /// Asks the server first.
    void openView();
};

}  // namespace game
