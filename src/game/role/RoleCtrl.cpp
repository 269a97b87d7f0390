#include "game/role/RoleCtrl.h"

#include "game/interface/InterfaceCtrl.h"
#include "game/role/RoleView.h"
#include "game/scene/RoleInfoEvent.h"

namespace game {
namespace {

const RolePageRegistration<RoleCtrl> kRolePage;

}  // namespace

void RoleCtrl::init() {
    listen(RoleInfoEvent::RoleAttrChange, &RoleCtrl::recRoleAttr);
    listen(RoleInfoEvent::changeOf(&Attributes::role_sex), &RoleCtrl::updateSex);
}

void RoleCtrl::openView() {
    RoleView& page = view<RoleView>();
    InterfaceCtrl::instance->showTab(page);
    page.open();
}

void RoleCtrl::recRoleAttr() {
    if (RoleView* page = shown<RoleView>()) page->updateRoleAttr();
}

void RoleCtrl::updateSex() {
    if (RoleView* page = shown<RoleView>()) page->updateShowTemplate();
}

}  // namespace game
