// Invitations into a guild: sending one to another player, and queueing those that come to a player without a guild,
// one dialog at a time.
#pragma once

#include "data/proto/proto_154.h"
#include "game/base/BaseCtrl.h"

namespace game {

class GuildInviteCtrl final : public BaseCtrl<GuildInviteCtrl> {
public:
    void sendInviteGuild(Int64 rid) { sendGameNetProto(proto::P15444{.rid = rid}); }

private:
    void init() override;

    void onInviteInfo(const proto::U15445& invite);
    void showInvite(const proto::U15445& invite);
};

}  // namespace game
