// Teams.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class TeamCtrl final : public BaseCtrl<TeamCtrl> {
public:
    void showMyTeamView();
    /// The invitations to join a team.
    void showInviteListView();
};

}  // namespace game
