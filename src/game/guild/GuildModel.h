// What the server last said about the player's guild: its information with the player's standing, the members, the
// applicants, the holy attributes, the practice state, the guild list and the invitations that wait.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "data/cfg/GuildData.h"
#include "data/proto/proto_154.h"
#include "game/scene/livething/vo/AttributeKey.h"

namespace game {

/// The player's spendable contribution, which pays holy tries.
inline constexpr AttributeKey assets_guild{"assets_guild"};

/// The posts of `job` fields.
enum GuildJob : int { Chief = 1, Deputy, Elder, Elite, Member, Baby };

using GuildMember = proto::GuildMember;

/// The guild's information, later ones merged over the first, with the player's own standing.
struct GuildInfo : proto::U15403 {
    uint8_t job = 0;
    uint8_t gift = 0;  ///< 0 while today's welfare waits.
    uint32_t total_fund = 0;
    config::GuildJobRow powers;  ///< The row of `job`; no powers for a post without one.
};

/// The holy attributes, with the guild's level when they came.
struct GuildHoly : proto::U15424 {
    int lev = 0;
};

/// The practice state, with the experience of the state before.
struct GuildPractice : proto::U15429 {
    std::optional<uint32_t> old_p_exp;
};

class GuildModel {
public:
    static constexpr size_t kMostInvites = 20;

    const GuildInfo* getData() const { return _data ? &*_data : nullptr; }
    /// The held member list; empty when none is held.
    const std::vector<GuildMember>& getMemberList() const { return _members ? *_members : kNone; }
    /// The held list itself, for a page that sorts it in place; null when none is held.
    std::vector<GuildMember>* memberList() { return _members ? &*_members : nullptr; }
    bool hasMemberList() const { return _members.has_value(); }
    const proto::U15407* getApplyData() const { return _applicants ? &*_applicants : nullptr; }
    /// The applicants that have come since the member list: what the member page offers to verify.
    const proto::U15407* getMemberApplyData() const { return _memberApplicants ? &*_memberApplicants : nullptr; }
    const GuildHoly* getHolyData() const { return _holy ? &*_holy : nullptr; }
    const GuildPractice* getPracticeData() const { return _practice ? &*_practice : nullptr; }
    /// The last guild list.
    const proto::U15401& getGuildList() const { return _guildList; }
    const std::deque<proto::U15445>& getInviteList() const { return _invites; }

    /// Holds the first information, or merges a later one over it; true for the first.
    bool setGuildInfo(const proto::U15403& info);
    /// False, holding nothing, while no information is held.
    bool setSelfInfo(const proto::U15419& self);
    void setSetting(uint8_t setAuto, uint32_t setFc);
    void setMemberList(const proto::U15416& list);
    /// Replaces the held records of the roles named, and appends those of roles that it does not hold.
    void updateMembers(const proto::U15417& changes);
    void removeMember(Int64 rid);
    void setApplyData(const proto::U15407& list);
    void setHolyData(const proto::U15424& holy);
    /// Holds the gain as the type's pending one, which its confirmation adds to the value; false for a negative gain.
    bool setHolyResult(const proto::U15427& result);
    /// Adds the type's pending gain to its value.
    void confirmHoly(int type);
    void setPracticeData(const proto::U15429& practice);
    void setGuildList(const proto::U15401& list) { _guildList = list; }

    /// Queues the invitation unless one of that guild waits or `kMostInvites` do; true when it is now the only one.
    bool addInvite(const proto::U15445& invite);
    /// Drops the first invitation; the next, if any.
    const proto::U15445* nextInvite();
    void clearInvites() { _invites.clear(); }

    int getGuildJobNum(int job) const;
    /// Once the role has no guild: the members go, and the applicants and holy attributes of the old guild with them,
    /// so that the next guild's first information counts as the first. The information stays, to answer the level.
    void forgetMembership();
    /// After the player's own leave: everything but the practice state and the guild list.
    void forgetGuild();
    /// Whether the next information starts a guild anew.
    bool waitsForFirstInfo() const { return !_data || _infoIsStale; }

private:
    static const std::vector<GuildMember> kNone;

    std::optional<GuildInfo> _data;
    bool _infoIsStale = false;  ///< The role has lost its guild since `_data` came.
    std::optional<std::vector<GuildMember>> _members;
    std::optional<proto::U15407> _applicants;
    std::optional<proto::U15407> _memberApplicants;
    std::optional<GuildHoly> _holy;
    std::optional<GuildPractice> _practice;
    proto::U15401 _guildList;
    std::deque<proto::U15445> _invites;  ///< Oldest first, one for each guild.
};

}  // namespace game
