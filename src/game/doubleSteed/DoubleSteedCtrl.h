// Riding two on one mount. A player whose mount look carries two invites another of the same server; the invited
// player walks up and accepts, and the server seats them together. Either rider gets off through the leave prompt,
// which the HUD, the scene and the small map also raise whenever an action is refused to a rider of two.
#pragma once

#include <vector>

#include "data/proto/proto_120.h"
#include "game/base/BaseCtrl.h"

namespace game {

struct ObjVo;

class DoubleSteedCtrl final : public BaseCtrl<DoubleSteedCtrl> {
public:
    /// Asks whether to leave the two-rider mount.
    void alertDoubleSteed();
    /// Answers that player's invitation.
    void acceptDoubleSteed(Int64 rid, bool accepts);
    /// Ends the shared ride.
    void cencealDoubleSteed();
    /// Invites that player onto the mount.
    void reqDoubleSteed(Int64 rid);

    /// The invitations received since the invitation window last closed, in order of arrival; one inviter may appear
    /// more than once.
    const std::vector<proto::U12056>& getApplyList() const { return _applyList; }
    int getApplyCount() const { return static_cast<int>(_applyList.size()); }
    void cleanApplyList() { _applyList.clear(); }
    /// Every other player in the scene, in the order they came.
    std::vector<const ObjVo*> getList() const;

    /// The players to invite.
    void openListView();
    void closeListView();
    /// The invitations that wait.
    void openApplyListView();
    void closeApplyListView();

private:
    void init() override;
    void onDoubleSteed(const proto::U12056& invitation);

    std::vector<proto::U12056> _applyList;
};

}  // namespace game
