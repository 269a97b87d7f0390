// What the client knows of teams: the player's own as the server last reported it, the teams and players nearby, the
// invitations and applications that wait until their lists are opened, the two automatic settings, and when each
// list row's button was last pressed.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/proto/proto_153.h"
#include "data/proto/proto_210.h"
#include "util/tools/Cooldown.h"

namespace game {

using TeamData = proto::U15303;

/// The device's setting of the team window's hide-wings box: true hides the members' wings.
inline constexpr std::string_view kShowWingsKey = "showWings";
/// Whether the members' figures show their wings.
bool wingsShown();
using TeamMember = proto::TeamMember;

/// An invitation into an ordinary team, or into a team of the team dungeon.
struct TeamInvite {
    bool isMultiFuben = false;
    uint32_t team_id = 0;  ///< Of an ordinary team.
    uint32_t dun_id = 0;   ///< The dungeon and its team `id`, of a dungeon team.
    uint32_t id = 0;
    Int64 rid;  ///< Who invites.
    std::string name;
    uint16_t lev = 0;
    uint32_t fc = 0;
    uint8_t num = 0;  ///< Members the team has.

    static TeamInvite of(const proto::U15325& invite);
    static TeamInvite of(const proto::U21012& invite);
};

class TeamModel {
public:
    static constexpr int kMaxMembers = 3;

    void updateTeamInfo(const TeamData& team) { _teamData = team; }
    /// Without members before the first report and without a team.
    const TeamData& getTeamData() const { return _teamData; }
    bool isInTeam() const { return !_teamData.members.empty(); }
    bool isLeader(Int64 rid) const;

    void updateNearT(const proto::U15305& near) { _nearTList = near.teams; }
    const std::vector<proto::NearTeam>& getNearT() const { return _nearTList; }
    /// The nearby teams that take anyone at once and have room, in the list's order.
    std::vector<const proto::NearTeam*> getAutoAddNearT() const;
    void setNearPlayer(const proto::U15307& near) { _nearPlayerList = near.roles; }
    const std::vector<proto::NearPlayer>& getNearPlayer() const { return _nearPlayerList; }

    void setAutoSelect(int autoInvite, int autoApply);
    /// The automatic acceptance of applicants and of invitations, in that order; each unset until the server has
    /// reported it.
    std::pair<std::optional<int>, std::optional<int>> getAutoSelect() const { return {_autoApply, _autoInvite}; }

    /// Keeps one invitation per ordinary team and one of the dungeon; a repeat is dropped. Announces the new count.
    void addInviteList(const TeamInvite& invite);
    /// Hands the held invitations over and announces that none wait.
    std::vector<TeamInvite> getInviteList();
    /// Keeps one application per role; a repeat is dropped. Announces the new count.
    void addApplyList(const proto::U15322& apply);
    /// Hands the held applications over and announces that none wait.
    std::vector<proto::U15322> getApplyList();
    int applyCount() const { return static_cast<int>(_applyList.size()); }

    int64_t getBtnClickTime(std::string_view key) const { return _clickTimeList.getBtnClickTime(key); }
    void setClickTime(std::string_view key, int64_t time) { _clickTimeList.setClickTime(key, time); }

    void clean();

private:
    TeamData _teamData;
    std::vector<TeamInvite> _inviteList;
    std::vector<proto::U15322> _applyList;
    std::vector<proto::NearTeam> _nearTList;
    std::vector<proto::NearPlayer> _nearPlayerList;
    util::ClickTimes _clickTimeList;
    std::optional<int> _autoApply;
    std::optional<int> _autoInvite;
};

}  // namespace game
