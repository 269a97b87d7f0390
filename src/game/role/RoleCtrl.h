// The role's page of the character window, which registers with the window's controller: that makes it and opens it
// on the role tab. It redraws the open page's attributes after each batch of the player's attribute changes, and its
// figure after a change of sex.
#pragma once

#include "game/interface/InterfaceCtrl.h"

namespace game {

class RoleCtrl final : public RolePage {
public:
    void openView() override;
    void recRoleAttr() override;

private:
    void init() override;
    void updateSex();
};

}  // namespace game
