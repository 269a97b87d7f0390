// The team dungeon's teams, as far as the team lists reach them: inviting into the player's dungeon team, accepting an
// invitation into another, and asking for the players nearby.
#pragma once

#include "data/proto/proto_210.h"
#include "game/base/BaseCtrl.h"

namespace game {

class MultiFubenCtrl final : public BaseCtrl<MultiFubenCtrl> {
public:
    void inviteFriend(Int64 rid) { sendGameNetProto(proto::P21011{.rid = rid}); }
    void agreeInvite(uint32_t dunId, uint32_t id) { sendGameNetProto(proto::P21013{.dun_id = dunId, .id = id}); }
    /// The nearby players then arrive as the team's report of them.
    void getNearPlayer() { sendGameNetProto(proto::P21018{}); }
    /// Joins a dungeon team that a link names.
    void joinTeam(int teamId);
};

}  // namespace game
