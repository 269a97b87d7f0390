#include "game/team/TeamCtrl.h"

#include "engine/base/Log.h"

namespace game {
namespace {

const sys::ModuleRegistration<TeamCtrl> kModule("team");

}  // namespace

void TeamCtrl::showMyTeamView() {
    notBuilt("TeamCtrl::showMyTeamView");
}

void TeamCtrl::showInviteListView() {
    notBuilt("TeamCtrl::showInviteListView");
}

}  // namespace game
