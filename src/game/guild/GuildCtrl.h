// The role's guild.
#pragma once

#include <string>
#include <vector>

#include "game/base/BaseCtrl.h"

namespace game {

/// One member of the guild's member list.
struct GuildMember {
    Int64 rid;
    std::string name;
    int lev = 0;
    int sex = 0;
    int64_t fc = 0;
    bool is_online = false;
};

class GuildCtrl final : public BaseCtrl<GuildCtrl> {
public:
    /// Opens the guild window.
    void openView();
    /// Asks to enter the guild's map.
    void sendEnterMap();
    /// Whether the guild window is open.
    bool viewIsOpen() const;
    /// Invites the role into the player's guild.
    void sendInviteGuild(Int64 rid);
    /// The members online from the last member list, the player left out with `withoutSelf`; empty before any list.
    std::vector<GuildMember> getOnLineMemberList(bool withoutSelf) const;
    /// The last member list; empty before any.
    std::vector<GuildMember> getMemberList() const;
    /// Whether the player leads the own guild; false without its record.
    bool checkSelfIsChief() const;
    /// Whether the player founded the own guild.
    bool checkIsSelfCreate() const;
    /// How many members hold the post.
    int getGuildJobNum(int job) const;
    /// 0 without the guild's record.
    int getGuildLevel() const;
};

}  // namespace game
