// Teams.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

struct TeamData {
    int64_t team_id = 0;  ///< 0 without a team.
};

class TeamCtrl final : public BaseCtrl<TeamCtrl> {
public:
    void showMyTeamView();
    /// Asks for the player's team.
    void sendGetTInfo();
    /// The invitations to join a team.
    void showInviteListView();
    TeamData getTeamData() const;
    void sendCreatTeam();
    void sendInviteJoinT(Int64 rid);
};

}  // namespace game
