// The role's page of the character window: the character window's controller makes it and opens it on the role tab.
// It redraws the open page's attributes after each batch of the player's attribute changes, and its figure after a
// change of sex.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class RoleCtrl final : public Controller {
public:
    /// Opens the page and makes it the window's content.
    void openView();
    /// Rewrites the open page's values, power, name and level; nothing while the page is not built.
    void recRoleAttr();

private:
    void init() override;
    void updateSex();
};

}  // namespace game
