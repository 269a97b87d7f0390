// Riding two on one mount.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

class DoubleSteedCtrl final : public BaseCtrl<DoubleSteedCtrl> {
public:
    /// Asks whether to leave the two-rider mount.
    void alertDoubleSteed();
    /// Answers that player's invitation.
    void acceptDoubleSteed(Int64 rid, bool accepts);
    /// The players to invite.
    void openListView();
    /// The invitations that wait.
    void openApplyListView();
    int getApplyCount() const;
    /// Ends the shared ride.
    void cencealDoubleSteed();
    /// Invites that player onto the mount.
    void reqDoubleSteed(Int64 rid);
};

}  // namespace game
