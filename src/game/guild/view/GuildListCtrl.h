// The guild list's part of the guild, for a player without one: the list of guilds, which it writes into the guild's
// model and hands to the guild window as its page, and the requests to found a guild, to ask to join one and to join
// the first that will take the player. The server's verdict on each comes to the guild's controller.
#pragma once

#include <string>

#include "data/proto/proto_154.h"
#include "game/base/BaseCtrl.h"

namespace game {

class GuildListCtrl final : public BaseCtrl<GuildListCtrl> {
public:
    void sendGuildList() { sendGameNetProto(proto::P15400{}); }
    /// `type` is the founding option, 1 or 2.
    void sendCreateGuild(const std::string& name, int type);
    void sendApplyGuild(Int64 gid) { sendGameNetProto(proto::P15405{.gid = gid}); }
    void quickApplyGuild() { sendGameNetProto(proto::P15420{}); }

private:
    void init() override;

    void onLoadGuildList(const proto::U15401& list);
};

}  // namespace game
