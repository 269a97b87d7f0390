// Teams of at most three, kept in memory. A team that takes anyone at once (its leader's automatic acceptance) is
// joined by applying; otherwise the leader answers. An invitation waits for its answer, unless the invited player
// accepts every invitation. With `--bots`, made-up players lead teams nearby, and they and the wandering players of the
// player's map join the player's team when invited.
// Whoever joins, its team hears of it in a notice. A member's changed level, power or map is told to the team.
#include <algorithm>
#include <list>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "data/proto/proto_153.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/PlayerLooks.h"
#include "devserver/features/Teams.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

constexpr size_t kMaxMembers = 3;
constexpr uint8_t kPortraitKey = 92;
constexpr uint32_t kFirstTeamId = 101;

struct TeamSettings {
    static constexpr std::string_view kKey = "teamSettings";

    uint8_t auto_invite = 0;
    uint8_t auto_apply = 0;
    FIELDS(auto_invite, auto_apply)
};

struct Team {
    uint32_t id = 0;
    uint32_t srvId = 0;          ///< The server of its players: only they see it nearby.
    std::vector<Int64> members;  ///< The leader first.
    bool takesAnyone = false;    ///< For a team of made-up players.
    std::vector<Int64> applicants;
    std::vector<Int64> invited;

    Int64 leader() const { return members.front(); }
    bool has(Int64 rid) const { return std::ranges::count(members, rid) > 0; }
    bool isFull() const { return members.size() >= kMaxMembers; }
};

class TeamFeature final : public GameFeature {
public:
    std::vector<Int64> membersOf(Int64 rid) {
        const Team* team = teamOf(rid);
        return team ? team->members : std::vector<Int64>{};
    }

private:
    void init() override {
        handle(&TeamFeature::onSettings);
        handle(&TeamFeature::onMyTeam);
        handle(&TeamFeature::onNearTeams);
        handle(&TeamFeature::onNearPlayers);
        handle(&TeamFeature::onCreate);
        handle(&TeamFeature::onSetSettings);
        handle(&TeamFeature::onApply);
        handle(&TeamFeature::onInvite);
        handle(&TeamFeature::onGiveLead);
        handle(&TeamFeature::onKick);
        handle(&TeamFeature::onLeave);
        handle(&TeamFeature::onAnswerApply);
        handle(&TeamFeature::onAnswerInvite);
        handle(&TeamFeature::onWhere);
        // A member's card shows its level, power and map as they are now: a change is told to the whole team, once
        // for all the changes of a moment (a level raises the power many times over).
        server().feature<RoleFeature>().changed.connect([this](Session& player, std::string_view label, const auto&) {
            if (label == "role_lev" || label == "role_fc") markChanged(player);
        });
        // The map is set quietly, as the client hears of its own move by the scene change.
        server().feature<WorldFeature>().changingScene.connect([this](Session& player, int) { markChanged(player); });
    }

    void markChanged(const Session& player) {
        if (const Team* team = teamOf(player.role().id)) _changedTeams.insert(team->id);
    }

    void tick(double) override {
        for (const uint32_t id : std::exchange(_changedTeams, {})) {
            if (const Team* team = findTeam(id)) tellMembers(*team);
        }
    }

    void onEnterPlay(Session& player) override {
        seedMadeUpTeams(player.role().srvId);
        if (Team* team = teamOf(player.role().id)) return tellMembers(*team);
        // Teams live in memory only: one that a role kept when the server last stopped is gone.
        markTeam(player, 0);
    }
    void onLeavePlay(Session& player) override {
        if (Team* team = teamOf(player.role().id)) tellMembers(*team, &player);
    }

    void onSettings(Session& player, const proto::P15300&) {
        const TeamSettings& settings = player.state<TeamSettings>();
        player.send(proto::U15301{.auto_invite = settings.auto_invite, .auto_apply = settings.auto_apply});
    }

    void onSetSettings(Session& player, const proto::P15310& request) {
        player.state<TeamSettings>() = {.auto_invite = request.auto_invite != 0 ? uint8_t{1} : uint8_t{0},
                                        .auto_apply = request.auto_apply != 0 ? uint8_t{1} : uint8_t{0}};
        player.send(proto::U15311{});
        // The client shows the settings it was last told, so it is told the ones now in force.
        onSettings(player, {});
    }

    void onMyTeam(Session& player, const proto::P15302&) { player.send(describe(teamOf(player.role().id))); }

    void onNearTeams(Session& player, const proto::P15304&) {
        proto::U15305 near;
        for (const Team& team : _teams) {
            if (team.has(player.role().id) || team.srvId != player.role().srvId) continue;
            const proto::TeamMember leader = member(team.leader());
            near.teams.push_back({.team_id = team.id,
                                  .team_num = proto::fit(team.members.size()),
                                  .rid = leader.rid,
                                  .name = leader.name,
                                  .lev = leader.lev,
                                  .fc = leader.fc,
                                  .sex = leader.sex,
                                  .auto_apply = takesAnyone(team) ? uint8_t{1} : uint8_t{0}});
        }
        player.send(near);
    }

    void onNearPlayers(Session& player, const proto::P15306&) {
        proto::U15307 near;
        const auto add = [&](Int64 rid) {
            if (rid == player.role().id) return;
            const proto::TeamMember other = member(rid);
            const Team* team = teamOf(rid);
            near.roles.push_back({.rid = rid,
                                  .name = other.name,
                                  .lev = other.lev,
                                  .team_id = team ? team->id : 0,
                                  .fc = other.fc,
                                  .sex = other.sex});
        };
        for (const Session* other : server().players()) {
            if (isWanderer(other->role().id) ? isFreeOnTheMapOf(player, *other) : !isMadeUpSession(*other))
                add(other->role().id);
        }
        for (const MadeUpPlayer& other : madeUp(player.role().srvId)) {
            if (other.online && !teamOf(other.rid)) add(other.rid);
        }
        player.send(near);
    }

    void onCreate(Session& player, const proto::P15308&) {
        if (teamOf(player.role().id)) return player.notify("你已在队伍中");
        Team& team =
            _teams.emplace_back(Team{.id = _nextTeamId++, .srvId = player.role().srvId, .members = {player.role().id}});
        player.send(proto::U15309{});
        tellMembers(team);
    }

    void onApply(Session& player, const proto::P15312& request) {
        const Int64 rid = player.role().id;
        if (teamOf(rid)) return player.notify("你已在队伍中");
        Team* team = findTeam(request.team_id);
        if (!team) return player.notify("队伍已解散");
        if (team->isFull()) return player.notify("队伍人数已满");
        player.send(proto::U15313{});
        if (takesAnyone(*team)) return join(*team, rid);
        if (std::ranges::count(team->applicants, rid) > 0) return;
        team->applicants.push_back(rid);
        if (Session* leader = server().findPlayer(team->leader())) {
            const proto::TeamMember self = member(rid);
            leader->send(proto::U15322{.rid = rid, .name = self.name, .lev = self.lev, .sex = self.sex, .fc = self.fc});
        }
        player.notify("已申请入队，请等待队长同意");
    }

    void onInvite(Session& player, const proto::P15314& request) {
        Team* team = teamOf(player.role().id);
        if (!team) return player.notify("你还没有队伍");
        if (team->isFull()) return player.notify("队伍人数已满");
        if (teamOf(request.rid)) return player.notify("对方已有队伍");
        player.send(proto::U15315{});
        if (const MadeUpPlayer* other = findMadeUpPlayer(madeUp(player.role().srvId), request.rid)) {
            if (!other->online) return player.notify("对方不在线");
            return join(*team, request.rid);
        }
        Session* target = server().findPlayer(request.rid);
        if (!target) return player.notify("对方不在线");
        // A wandering player has no client to answer with; it takes every invitation, as one who teams at once.
        if (isWanderer(target->role().id) || target->state<TeamSettings>().auto_invite == 1)
            return join(*team, request.rid);
        if (std::ranges::count(team->invited, request.rid) == 0) team->invited.push_back(request.rid);
        const proto::TeamMember self = member(player.role().id);
        target->send(proto::U15325{.team_id = team->id,
                                   .rid = self.rid,
                                   .name = self.name,
                                   .lev = self.lev,
                                   .sex = self.sex,
                                   .fc = self.fc,
                                   .num = proto::fit(team->members.size())});
        player.notify("邀请已发送");
    }

    void onGiveLead(Session& player, const proto::P15316& request) {
        Team* team = ledBy(player);
        if (!team || !team->has(request.rid) || request.rid == player.role().id) return;
        std::erase(team->members, request.rid);
        team->members.insert(team->members.begin(), request.rid);
        player.send(proto::U15317{});
        tellMembers(*team);
    }

    void onKick(Session& player, const proto::P15318& request) {
        Team* team = ledBy(player);
        if (!team || !team->has(request.rid) || request.rid == player.role().id) return;
        player.send(proto::U15319{});
        leave(*team, request.rid);
    }

    void onLeave(Session& player, const proto::P15320&) {
        if (Team* team = teamOf(player.role().id)) leave(*team, player.role().id);
    }

    void onAnswerApply(Session& player, const proto::P15323& answer) {
        Team* team = ledBy(player);
        if (!team || std::erase(team->applicants, answer.rid) == 0) return;
        player.send(proto::U15324{});
        if (answer.res != 1) return;
        if (team->isFull()) return player.notify("队伍人数已满");
        if (teamOf(answer.rid)) return player.notify("对方已有队伍");
        join(*team, answer.rid);
    }

    void onAnswerInvite(Session& player, const proto::P15326& answer) {
        Team* team = findTeam(answer.team_id);
        if (!team || std::erase(team->invited, player.role().id) == 0) return player.notify("邀请已失效");
        player.send(proto::U15327{});
        if (answer.res != 1) return;
        if (teamOf(player.role().id)) return player.notify("你已在队伍中");
        if (team->isFull()) return player.notify("队伍人数已满");
        join(*team, player.role().id);
    }

    void onWhere(Session& player, const proto::P15328& request) {
        const Team* team = teamOf(player.role().id);
        Session* other = server().findPlayer(request.rid);
        if (!team || !team->has(request.rid) || !other) return;
        WorldFeature& world = server().feature<WorldFeature>();
        if (!world.isInScene(*other)) return;
        const engine::Vec2 at = world.positionOf(*other);
        player.send(proto::U15329{.map_base_id = proto::fit(world.landOf(*other).id()),
                                  .x = static_cast<uint32_t>(std::max(0.0f, at.x)),
                                  .y = static_cast<uint32_t>(std::max(0.0f, at.y))});
    }

    /// However the role came in, by an answer or at once, everyone in the team hears who joined: the team report alone
    /// changes only a window that may not be open, or not yet open to a new player.
    void join(Team& team, Int64 rid) {
        team.members.push_back(rid);
        std::erase(team.applicants, rid);
        std::erase(team.invited, rid);
        tellMembers(team);
        const std::string joiner = member(rid).name;
        const std::string leader = member(team.leader()).name;
        for (const Int64 each : team.members) {
            Session* other = server().findPlayer(each);
            if (!other || isMadeUpSession(*other)) continue;
            other->notify(each == rid ? fmt::format("你已加入{}的队伍", leader) : fmt::format("{}加入了队伍", joiner));
        }
    }

    /// A team without real players left is dissolved.
    void leave(Team& team, Int64 rid) {
        std::erase(team.members, rid);
        if (Session* gone = server().findPlayer(rid)) {
            gone->send(proto::U15321{});
            gone->send(proto::U15303{});
            markTeam(*gone, 0);
        }
        const bool hasPlayers = std::ranges::any_of(team.members, [&](Int64 other) { return isRealRole(other); });
        if (!hasPlayers && !team.takesAnyone) return dissolve(team);
        if (!team.members.empty()) tellMembers(team);
    }

    void dissolve(const Team& team) {
        const uint32_t id = team.id;
        _teams.remove_if([id](const Team& other) { return other.id == id; });
    }

    void tellMembers(const Team& team, const Session* leaving = nullptr) {
        const proto::U15303 report = describe(&team, leaving);
        for (const Int64 rid : team.members) {
            Session* other = server().findPlayer(rid);
            if (!other || other == leaving || isMadeUpSession(*other)) continue;
            other->send(report);
            markTeam(*other, team.id);
        }
    }

    /// The role's own attribute, by which its client knows that it is in a team (the team channel opens with it).
    void markTeam(Session& player, uint32_t teamId) { server().feature<RoleFeature>().set(player, "team_id", teamId); }

    proto::U15303 describe(const Team* team, const Session* leaving = nullptr) const {
        if (!team) return {};
        proto::U15303 report{.team_id = team->id, .leader_id = team->leader()};
        for (const Int64 rid : team->members) {
            proto::TeamMember entry = member(rid);
            if (leaving && leaving->role().id == rid) entry.is_online = 0;
            report.members.push_back(std::move(entry));
        }
        return report;
    }

    proto::TeamMember member(Int64 rid) const {
        for (const auto& [home, players] : _madeUp) {
            if (const MadeUpPlayer* other = findMadeUpPlayer(players, rid)) {
                return {.rid = rid,
                        .name = other->name,
                        .lev = other->lev,
                        .sex = other->sex,
                        .fc = other->fc,
                        .is_online = 1,
                        .show_arg = looksOfMember(rid, home, other->icon)};
            }
        }
        const Session* online = server().findPlayer(rid);
        Role* role = server().findRole(rid);
        if (!role) return {.rid = rid};
        const RoleFeature& roles = server().feature<RoleFeature>();
        return {.rid = rid,
                .name = role->name,
                .lev = proto::fit(online ? roles.get(*online, "role_lev") : role->level),
                .sex = role->sex,
                .fc = roles.shownPower(*role),
                .map = proto::fit(roles.get(*role, "map_base_id")),
                .is_online = online ? uint8_t{1} : uint8_t{0},
                .show_arg = looksOfMember(rid, role->srvId, role->icon)};
    }

    /// What the member's card draws: the figure as others see it, wings and weapon included but on foot, since a
    /// mount would fill the card, and the portrait.
    std::vector<proto::TeamMember::Look> looksOfMember(Int64 rid, uint32_t srvId, uint32_t icon) const {
        const auto steedKey = static_cast<uint8_t>(config::AttrData.mapping.at("skin_steed").number);
        std::vector<proto::TeamMember::Look> looks;
        for (const proto::ShowArg& look : looksOfPlayer(server(), rid, srvId))
            if (look.key != steedKey) looks.push_back({look.key, look.value});
        looks.push_back({kPortraitKey, icon});
        return looks;
    }

    /// Made-up players lead three teams nearby: full, closed and open.
    void seedMadeUpTeams(uint32_t home) {
        if (_seeded.contains(home)) return;
        _seeded.insert(home);
        const std::vector<MadeUpPlayer>& players = madeUp(home);
        std::vector<Int64> free;
        for (const MadeUpPlayer& other : players) {
            if (other.online && (other.rid.high >> 6) == home) free.push_back(other.rid);
        }
        struct Seed {
            size_t size;
            bool open;
        };
        for (const Seed seed : {Seed{3, true}, Seed{2, false}, Seed{1, true}}) {
            if (free.size() < seed.size) break;
            Team team{.id = _nextTeamId++, .srvId = home, .takesAnyone = seed.open};
            team.members.assign(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(seed.size));
            free.erase(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(seed.size));
            _teams.push_back(std::move(team));
        }
    }

    bool takesAnyone(const Team& team) const {
        if (team.takesAnyone) return true;
        const Session* leader = server().findPlayer(team.leader());
        return leader && leader->state<TeamSettings>().auto_apply == 1;
    }
    bool isRealRole(Int64 rid) const { return server().store().roles.find(rid) != nullptr; }
    bool isMadeUpSession(const Session& session) const { return !isRealRole(session.role().id); }
    /// A wandering player is near where it walks: on the player's map.
    bool isFreeOnTheMapOf(const Session& player, const Session& wanderer) {
        const RoleFeature& roles = server().feature<RoleFeature>();
        return roles.get(wanderer, "map_base_id") == roles.get(player, "map_base_id") && !teamOf(wanderer.role().id);
    }

    Team* teamOf(Int64 rid) {
        const auto team = std::ranges::find_if(_teams, [&](const Team& t) { return t.has(rid); });
        return team == _teams.end() ? nullptr : &*team;
    }
    Team* findTeam(uint32_t id) {
        const auto team = std::ranges::find(_teams, id, &Team::id);
        return team == _teams.end() ? nullptr : &*team;
    }
    Team* ledBy(const Session& player) {
        Team* team = teamOf(player.role().id);
        return team && team->leader() == player.role().id ? team : nullptr;
    }
    const std::vector<MadeUpPlayer>& madeUp(uint32_t home) {
        auto kept = _madeUp.find(home);
        if (kept == _madeUp.end()) kept = _madeUp.emplace(home, madeUpPlayers(server(), home)).first;
        return kept->second;
    }

    std::list<Team> _teams;
    uint32_t _nextTeamId = kFirstTeamId;
    std::map<uint32_t, std::vector<MadeUpPlayer>> _madeUp;  ///< By the players' server.
    std::set<uint32_t> _seeded;
    /// Teams with a member whose card has changed since the last tick.
    std::set<uint32_t> _changedTeams;
};

const GameFeature::Registration<TeamFeature> kTeamFeatureRegistration;

}  // namespace

std::vector<Int64> teamMembersOf(const GameServer& server, Int64 rid) {
    return server.feature<TeamFeature>().membersOf(rid);
}

}  // namespace devserver
