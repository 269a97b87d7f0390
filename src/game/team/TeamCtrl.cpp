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

TeamData TeamCtrl::getTeamData() const {
    notBuilt("TeamCtrl::getTeamData");
    return {};
}

void TeamCtrl::sendCreatTeam() {
    notBuilt("TeamCtrl::sendCreatTeam");
}

void TeamCtrl::sendInviteJoinT(Int64) {
    notBuilt("TeamCtrl::sendInviteJoinT");
}

void TeamCtrl::sendGetTInfo() {
    notBuilt("TeamCtrl::sendGetTInfo");
}

}  // namespace game
