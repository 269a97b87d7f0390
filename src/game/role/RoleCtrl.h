// The role's page of the character window, which registers with the window's controller: that makes it and opens it
// on the role tab. The page itself redraws its attributes after each batch of the player's attribute changes, and its
// figure after a change of sex; a renaming is such a batch.
#pragma once

#include "game/interface/InterfaceCtrl.h"

namespace game {

class RoleCtrl final : public RolePage {
public:
    void openView() override;
};

}  // namespace game
