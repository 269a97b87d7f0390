/*
 * Hands the role page to the window's controller as the tab to show, then opens it.
 */
#include "game/role/RoleCtrl.h"

#include "game/interface/InterfaceCtrl.h"
#include "game/role/RoleView.h"

namespace game {
namespace {

const RolePageRegistration<RoleCtrl> kRolePage;

}  // namespace

void RoleCtrl::openView() {
    RoleView& page = view<RoleView>();
    InterfaceCtrl::instance->showTab(page);
    page.open();
}

}  // namespace game
