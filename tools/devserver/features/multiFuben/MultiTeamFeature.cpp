// The team dungeon's teams, kept in memory: teams of at most three under a captain, each member with a ready mark,
// a combat-power limit that the captain sets, invitations that must be answered by the invited player, and a call
// for members in the world chat whose link joins the team. With `--bots`, made-up players fill the empty places of
// a player's team a few seconds after it changes, or at once when invited, and mark themselves ready; a wandering
// player invited joins at once and ready too, and goes into the dungeon as a player does.
#include <algorithm>
#include <list>

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMultiData.h"
#include "data/cfg/MiscData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_153.h"
#include "data/proto/proto_210.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/PlayerLooks.h"
#include "devserver/features/multiFuben/MultiTeams.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr size_t kTeamSize = 3;
// Ids start at 1, which leaves 0 free to mean "in no team" in the list of near players.
constexpr uint32_t kFirstTeamId = 1;
/// The world chat's notice of a call for members, and the link kind that joins the team.
constexpr uint16_t kRecruitNotice = 54;
constexpr int kJoinLink = 4;
/// How long a made-up player waits before it takes an empty place.
constexpr double kBotJoinSeconds = 3;
constexpr int kMultiTeamFeatureLastStepKey = 11;
constexpr int kMultiTeamFeatureStepsPerKey = 100;

// One place in a team. The ready mark starts as the joining path sets it, and afterwards only the
// member's own request flips it.
struct Member {
    Int64 rid;
    bool ready = false;
};

// A team never stays empty: it is made with its captain inside, and leave() dissolves it once no
// member with a client remains. captain() relies on this.
struct Team {
    uint32_t id = 0;
    // Set from the maker's level when the team is made and not worked out again, so it stays the
    // same when the captaincy passes on.
    uint32_t dunId = 0;
    uint32_t srvId = 0;
    // Compared only when somebody joins or is invited; 0 lets everyone in.
    uint32_t fc = 0;
    std::vector<Member> members;  ///< The captain first.
    // Players asked but not yet in the team. An invitation reserves no place, and the list ends
    // with the team.
    std::vector<Int64> invited;
    // Seconds gathered by tick() while the team has an empty place; a join, a leave or a try to
    // find a made-up player sets it back to 0.
    double sinceChange = 0;

    // Needs at least one member, since front() of an empty vector is undefined.
    Int64 captain() const { return members.front().rid; }
    // The pointer leads into the vector, so it must not be kept across a join or a leave.
    Member* find(Int64 rid) {
        const auto found = std::ranges::find(members, rid, &Member::rid);
        return found == members.end() ? nullptr : &*found;
    }
    bool has(Int64 rid) const { return std::ranges::count(members, rid, &Member::rid) > 0; }
    bool isFull() const { return members.size() >= kTeamSize; }
};

class MultiTeamFeature final : public GameFeature {
public:
    // Searches every team. The first hit is enough because a role is in one team at most: the ways
    // into a team check for an existing one before they call join().
    const Team* teamOf(Int64 rid) const {
        const auto team = std::ranges::find_if(_teams, [&](const Team& t) { return t.has(rid); });
        return team == _teams.end() ? nullptr : &*team;
    }
    // Runs the const search and takes back the const that as_const added, so both overloads share
    // one loop.
    Team* teamOf(Int64 rid) { return const_cast<Team*>(std::as_const(*this).teamOf(rid)); }

    // A rid without a role on this server counts as made-up, so an unknown rid gives true as well.
    bool isBot(Int64 rid) const { return server().findRole(rid) == nullptr; }
    /// A player who plays through a client of its own: neither a made-up nor a wandering player.
    bool hasClient(Int64 rid) const { return server().store().roles.find(rid) != nullptr; }

    // An id that matches no team does nothing, so ending a team twice does no harm. The id is
    // taken by value because the team it came from is destroyed here.
    void dissolve(uint32_t teamId) {
        Team* team = findTeam(teamId);
        if (!team) return;
        for (const Member& member : team->members) {
            if (Session* gone = server().findPlayer(member.rid)) gone->send(proto::U21014{});
        }
        // From here on every pointer or reference to this team dangles; a caller that holds one
        // must return without touching it, as leave() does.
        _teams.remove_if([teamId](const Team& other) { return other.id == teamId; });
    }

private:
    void init() override {
        handle(&MultiTeamFeature::onList);
        handle(&MultiTeamFeature::onCreate);
        handle(&MultiTeamFeature::onQuickJoin);
        handle(&MultiTeamFeature::onJoin);
        handle(&MultiTeamFeature::onReady);
        handle(&MultiTeamFeature::onLeave);
        handle(&MultiTeamFeature::onRecruit);
        handle(&MultiTeamFeature::onInvite);
        handle(&MultiTeamFeature::onAccept);
        handle(&MultiTeamFeature::onKick);
        handle(&MultiTeamFeature::onLimit);
        handle(&MultiTeamFeature::onNearPlayers);
    }

    void onEnterPlay(Session& player) override {
        // The report goes to the whole team, not just to the player who enters.
        if (Team* team = teamOf(player.role().id)) tellMembers(*team);
    }
    /// A player who goes offline leaves the team, as the captain's place cannot wait for them.
    void onLeavePlay(Session& player) override {
        // The last argument is false because a player who is going offline needs no message about
        // having left.
        if (Team* team = teamOf(player.role().id)) leave(*team, player.role().id, false);
    }

    // Gives each team with an empty place one made-up player per wait. A player alone in a new
    // team gets the first after about 3 seconds and the second about 3 seconds later, provided
    // that nobody else joins and suitable ones are free.
    void tick(double seconds) override {
        if (server().options().bots == 0) return;
        for (Team& team : _teams) {
            // The order matters: a full team stops at the first test, so its clock stands still
            // and the wait starts only once a place is empty.
            if (team.isFull() || (team.sinceChange += seconds) < kBotJoinSeconds) continue;
            if (const MadeUpPlayer* bot = freeBot(team)) join(team, bot->rid, true);
            // Also reached when no made-up player was free, so that the search, which builds the
            // whole list anew, is repeated after another wait and not on each tick.
            team.sinceChange = 0;
        }
    }

    void onList(Session& player, const proto::P21001&) {
        proto::U21002 list;
        // Full teams and teams whose limit is above the player's power are listed too; the refusal
        // comes when the player tries to join.
        for (const Team& team : _teams) {
            if (team.srvId != player.role().srvId) continue;
            proto::MultiTeamEntry entry{.id = team.id, .name = nameOf(team.captain(), team.srvId), .fc = team.fc};
            for (const Member& member : team.members) entry.mems.push_back(headOf(member.rid, team.srvId));
            list.list.push_back(std::move(entry));
        }
        player.send(list);
    }

    void onCreate(Session& player, const proto::P21003&) {
        if (teamOf(player.role().id)) return player.notify("你已在队伍中");
        const int64_t level = roles().get(player, "role_lev");
        // The reference stays valid because the teams are in a list. The captain starts as not
        // ready, like a player who joins quickly or by invitation.
        Team& team = _teams.emplace_back(Team{.id = _nextTeamId++,
                                              .dunId = dungeonOf(level),
                                              .srvId = player.role().srvId,
                                              .members = {{player.role().id, false}}});
        tellMembers(team);
    }

    // Takes the first team that fits, which is the oldest, because new teams are added at the end.
    // It makes the same checks as refuseJoin(), but skips an unfit team where that one would
    // refuse.
    void onQuickJoin(Session& player, const proto::P21004&) {
        if (teamOf(player.role().id)) return player.notify("你已在队伍中");
        const uint32_t power = powerOf(player.role().id, player.role().srvId);
        for (Team& team : _teams) {
            if (team.srvId == player.role().srvId && !team.isFull() && power >= team.fc)
                return join(team, player.role().id, false);
        }
        player.notify("暂无可加入的队伍");
    }

    /// From the list, or from a call's link in the chat.
    void onJoin(Session& player, const proto::P21005& request) {
        Team* team = findTeam(request.id);
        // A link in the chat can outlive its team. Ids count upwards and are not handed out again,
        // so an old link ends here and does not lead into a newer team. A team of another server
        // gets the same answer.
        if (!team || team->srvId != player.role().srvId) return player.notify("队伍已解散");
        if (const char* refusal = refuseJoin(*team, player)) return player.notify(refusal);
        join(*team, player.role().id, request.ready == 1);
    }

    void onReady(Session& player, const proto::P21007&) {
        Team* team = teamOf(player.role().id);
        if (!team) return player.notify("你还没有队伍");
        // Cannot be null, because teamOf() has just found this role among the members.
        Member& self = *team->find(player.role().id);
        // The request carries no wanted state: each one flips the mark, so two in a row cancel
        // out.
        self.ready = !self.ready;
        tellMembers(*team);
    }

    void onLeave(Session& player, const proto::P21008&) {
        if (Team* team = teamOf(player.role().id)) leave(*team, player.role().id, true);
    }

    // Any member may call, not only the captain.
    void onRecruit(Session& player, const proto::P21010&) {
        Team* team = teamOf(player.role().id);
        if (!team) return player.notify("你还没有队伍");
        if (team->isFull()) return player.notify("队伍人数已满");
        const uint32_t now = server().now();
        // operator[] creates the entry with 0 on the first call, which the test below reads as
        // "has not called yet". The reference writes the new time straight into the map.
        uint32_t& last = _lastRecruit[player.role().id];
        const auto rest = static_cast<uint32_t>(config::MiscData.DATA1.dun_multi_cd.value);
        // The rest is counted per player, not per team. If it were 30, a call at time 100 would
        // block further ones up to 129, and 130 would pass. A refused call leaves the time as it
        // was, so trying again does not lengthen the rest.
        if (last != 0 && now - last < rest) return player.notify("喊话太频繁了");
        last = now;
        const config::DungeonRow* dungeon = dungeonRow(team->dunId);
        // Doubled braces are fmt's way to write a single one. Player A calling for team 7 in
        // dungeon D without a limit gives {str,A}{str,D}{num,0}{handle,4}{num,7}; the last two
        // parts are the link kind and the team to join.
        const proto::U10005 call{
            .notice_id = kRecruitNotice,
            .msg = fmt::format("{{str,{}}}{{str,{}}}{{num,{}}}{{handle,{}}}{{num,{}}}", player.role().name,
                               dungeon ? dungeon->name : "多人副本", team->fc, kJoinLink, team->id)};
        const uint32_t srvId = team->srvId;
        server().broadcast(call, [srvId](Session& other) { return other.role().srvId == srvId; });
    }

    // Any member may invite. Made-up players are looked up first, since they have no session and
    // would otherwise be reported as offline; a player with a client gets a question, which
    // onAccept() settles.
    void onInvite(Session& player, const proto::P21011& request) {
        Team* team = teamOf(player.role().id);
        if (!team) return player.notify("你还没有队伍");
        if (team->isFull()) return player.notify("队伍人数已满");
        if (teamOf(request.rid)) return player.notify("对方已有队伍");
        // The list must stay alive as long as the pointer found in it is used.
        const std::vector<MadeUpPlayer> bots = madeUpPlayers(server(), team->srvId);
        if (const MadeUpPlayer* bot = findMadeUpPlayer(bots, request.rid)) {
            if (!bot->online || !isHome(*bot, team->srvId)) return player.notify("对方不在线");
            if (bot->fc < team->fc) return player.notify("对方战力不足");
            return join(*team, bot->rid, true);
        }
        Session* target = server().findPlayer(request.rid);
        // The wandering players' server is merged with every other.
        if (!target || (target->role().srvId != team->srvId && !isWanderer(request.rid)))
            return player.notify("对方不在线");
        // A wandering player has no client to answer with: it joins at once, ready, as a made-up player does.
        if (isWanderer(request.rid)) {
            if (powerOf(request.rid, team->srvId) < team->fc) return player.notify("对方战力不足");
            return join(*team, request.rid, true);
        }
        // Kept once however often the player is asked, so a single answer uses it up; the message
        // itself is sent again each time. The power limit is not checked here but on acceptance.
        if (std::ranges::count(team->invited, request.rid) == 0) team->invited.push_back(request.rid);
        const Role& self = player.role();
        target->send(proto::U21012{.dun_id = team->dunId,
                                   .id = team->id,
                                   .rid = self.id,
                                   .name = self.name,
                                   .fc = powerOf(self.id, self.srvId),
                                   .lev = proto::fit(roles().get(player, "role_lev")),
                                   .num = proto::fit(team->members.size())});
        player.notify("邀请已发送");
    }

    /// Only an invitation that this server sent to this player joins.
    void onAccept(Session& player, const proto::P21013& request) {
        Team* team = findTeam(request.id);
        // The erase stands last so that it runs only for the right team and dungeon. It also
        // spends the invitation: if refuseJoin() then refuses, for a full team for instance, the
        // player must be invited again.
        if (!team || team->dunId != request.dun_id || std::erase(team->invited, player.role().id) == 0)
            return player.notify("邀请已失效");
        if (const char* refusal = refuseJoin(*team, player)) return player.notify(refusal);
        join(*team, player.role().id, false);
    }

    void onKick(Session& player, const proto::P21015& request) {
        Team* team = ledBy(player);
        if (!team) return player.notify("只有队长可以踢人");
        // Captains cannot kick themselves but leave through onLeave(), and a rid that is no longer
        // in the team is ignored without a message.
        if (request.rid == player.role().id || !team->has(request.rid)) return;
        leave(*team, request.rid, true);
    }

    void onLimit(Session& player, const proto::P21017& request) {
        Team* team = ledBy(player);
        if (!team) return player.notify("只有队长可以设置战力限制");
        // Members already inside stay even if their power is below the new limit; it applies to
        // those who come later.
        team->fc = request.fc;
        tellMembers(*team);
    }

    /// The players who could be invited: those online on the player's server and the free made-up players.
    void onNearPlayers(Session& player, const proto::P21018&) {
        proto::U15307 near;
        const uint32_t srvId = player.role().srvId;
        // Shared by both loops below, so that the player is left out and the team id and power are
        // filled in the same way for real and made-up players.
        const auto add = [&](Int64 rid, std::string name, int64_t lev, uint8_t sex) {
            if (rid == player.role().id) return;
            const Team* team = teamOf(rid);
            near.roles.push_back({.rid = rid,
                                  .name = std::move(name),
                                  .lev = proto::fit(lev),
                                  .team_id = team ? team->id : 0,
                                  .fc = powerOf(rid, srvId),
                                  .sex = sex});
        };
        // Players who already have a team stay in the list with its id, though onInvite() would
        // refuse them; made-up players with a team are left out.
        for (Session* other : server().players()) {
            if (other->role().srvId == srvId)
                add(other->role().id, other->role().name, roles().get(*other, "role_lev"), other->role().sex);
        }
        for (const MadeUpPlayer& bot : madeUpPlayers(server(), srvId)) {
            if (bot.online && isHome(bot, srvId) && !teamOf(bot.rid)) add(bot.rid, bot.name, bot.lev, bot.sex);
        }
        player.send(near);
    }

    // Gives the text of the first rule that fails, or null when the player may join. onJoin() and
    // onAccept() must ask it first, because join() checks nothing.
    const char* refuseJoin(const Team& team, Session& player) const {
        if (teamOf(player.role().id)) return "你已在队伍中";
        if (team.isFull()) return "队伍人数已满";
        if (powerOf(player.role().id, player.role().srvId) < team.fc) return "战力不足，无法加入该队伍";
        return nullptr;
    }

    // Precondition: the role is in no team and this one has a free place. The new member goes to
    // the end, which keeps the captain first. Dropping the invitation keeps it from being used
    // after the player has left again, and the clock restarts so that the next made-up player
    // waits its full time.
    void join(Team& team, Int64 rid, bool ready) {
        team.members.push_back({rid, ready});
        std::erase(team.invited, rid);
        team.sinceChange = 0;
        tellMembers(team);
    }

    /// A captain who goes hands the team to the next player; a team without players left ends, which frees its
    /// made-up players.
    void leave(Team& team, Int64 rid, bool tellLeaver) {
        // Removed before anything else, so that the leaver is neither chosen as the next captain
        // nor sent the team's new state.
        std::erase_if(team.members, [&](const Member& member) { return member.rid == rid; });
        if (Session* gone = server().findPlayer(rid); gone && tellLeaver) gone->send(proto::U21014{});
        const auto player = std::ranges::find_if(team.members, [&](const Member& m) { return hasClient(m.rid); });
        // dissolve() destroys the team that this reference names, so nothing may follow it.
        // Wandering players still in the team are told there.
        if (player == team.members.end()) return dissolve(team.id);
        // If the captain A leaves [A, B, P], where B is made-up and P has a client, [B, P] remains
        // and is rotated to [P, B]. When another member leaves, the first one normally still has a
        // client and the order stays.
        if (!hasClient(team.members.front().rid)) std::rotate(team.members.begin(), player, player + 1);
        team.sinceChange = 0;
        tellMembers(team);
    }

    // Sends the full state, not the change, so it has to be called after the change is complete.
    // It is built once and goes to the members who have a session; made-up players have none and
    // are passed over.
    void tellMembers(const Team& team) {
        proto::U21006 report{.rid = team.captain(), .fc = team.fc};
        for (const Member& member : team.members) {
            report.mems.push_back({.rid = member.rid,
                                   .name = nameOf(member.rid, team.srvId),
                                   .fc = powerOf(member.rid, team.srvId),
                                   .ready = member.ready ? uint8_t{1} : uint8_t{0},
                                   .show_arg = looksOfPlayer(server(), member.rid, team.srvId)});
        }
        for (const Member& member : team.members) {
            if (Session* other = server().findPlayer(member.rid)) other->send(report);
        }
    }

    // Returns the first made-up player who is online, at home on the team's server, strong enough
    // and in no team. The pointer leads into _bots, so it holds only until the next call replaces
    // that list.
    const MadeUpPlayer* freeBot(const Team& team) {
        _bots = madeUpPlayers(server(), team.srvId);
        for (const MadeUpPlayer& bot : _bots) {
            if (bot.online && isHome(bot, team.srvId) && bot.fc >= team.fc && !teamOf(bot.rid)) return &bot;
        }
        return nullptr;
    }

    // The server id sits above the lowest 6 bits of the high half: a high of 192 to 255 belongs to
    // server 3, since 192 >> 6 and 255 >> 6 are both 3.
    static bool isHome(const MadeUpPlayer& bot, uint32_t srvId) { return (bot.rid.high >> 6) == srvId; }

    // Like powerOf() and headOf(), asks for a real role first and only then searches the made-up
    // players of srvId; a rid that is neither gives an empty name.
    std::string nameOf(Int64 rid, uint32_t srvId) const {
        if (const Role* role = server().findRole(rid)) return role->name;
        const std::vector<MadeUpPlayer> bots = madeUpPlayers(server(), srvId);
        const MadeUpPlayer* bot = findMadeUpPlayer(bots, rid);
        return bot ? bot->name : std::string();
    }
    uint32_t powerOf(Int64 rid, uint32_t srvId) const {
        if (Role* role = server().findRole(rid)) return roles().shownPower(*role);
        const std::vector<MadeUpPlayer> bots = madeUpPlayers(server(), srvId);
        const MadeUpPlayer* bot = findMadeUpPlayer(bots, rid);
        // An unknown rid has power 0, which passes only a limit of 0.
        return bot ? bot->fc : 0;
    }
    proto::MultiTeamHead headOf(Int64 rid, uint32_t srvId) const {
        if (const Role* role = server().findRole(rid)) return {.icon = proto::fit(role->icon), .sex = role->sex};
        const std::vector<MadeUpPlayer> bots = madeUpPlayers(server(), srvId);
        const MadeUpPlayer* bot = findMadeUpPlayer(bots, rid);
        if (!bot) return {};
        return {.icon = bot->icon, .sex = bot->sex};
    }

    /// The team dungeon of a captain of that level, by the client's rule: the row of the next step, step 0 as 1.
    static uint32_t dungeonOf(int64_t level) {
        // Steps 0 and 1 both give key 200, step 4 gives 500, and from step 10 on the cap holds the
        // key at 1100. A key without a row gives dungeon 0.
        const int step = std::max(config::RoleLevData.stepOf(level), 1);
        const auto* row = config::DungeonMultiData.DATA1.find(std::min(step + 1, kMultiTeamFeatureLastStepKey) *
                                                              kMultiTeamFeatureStepsPerKey);
        return row ? static_cast<uint32_t>(row->dun_id) : 0;
    }
    // Null when the dungeon has no row, as for id 0; the call in the chat then uses a general
    // name.
    static const config::DungeonRow* dungeonRow(uint32_t dunId) {
        const auto* rows = config::DungeonData.dungeon.find(config::kTeamDungeon);
        if (!rows) return nullptr;
        const auto found = std::ranges::find(*rows, static_cast<int>(dunId), &config::DungeonRow::id);
        return found == rows->end() ? nullptr : &*found;
    }

    Team* findTeam(uint32_t id) {
        const auto team = std::ranges::find(_teams, id, &Team::id);
        return team == _teams.end() ? nullptr : &*team;
    }
    // Null both for a player without a team and for a member who does not lead, so the callers
    // give one answer for the two cases.
    Team* ledBy(const Session& player) {
        Team* team = teamOf(player.role().id);
        return team && team->captain() == player.role().id ? team : nullptr;
    }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }

    // A list, because handlers and tick() hold references to a team while they work, and adding or
    // removing another team must not move it.
    std::list<Team> _teams;
    uint32_t _nextTeamId = kFirstTeamId;
    // Entries are not tied to a team, so leaving and making a new one does not shorten the rest.
    std::map<Int64, uint32_t> _lastRecruit;  ///< By player: the server time of the last call.
    // Owns what freeBot() points to after it has returned.
    std::vector<MadeUpPlayer> _bots;
};

const GameFeature::Registration<MultiTeamFeature> kMultiTeamFeatureRegistration;

}  // namespace

// Gives a copy, so later joins, leaves or ready marks do not show in it. Both vectors are filled
// in the same loop: ready[i] belongs to members[i].
std::optional<MultiTeamInfo> multiTeamOf(const GameServer& server, Int64 rid) {
    const Team* team = server.feature<MultiTeamFeature>().teamOf(rid);
    if (!team) return std::nullopt;
    MultiTeamInfo info{.id = team->id, .dunId = team->dunId, .captain = team->captain(), .fc = team->fc};
    for (const Member& member : team->members) {
        info.members.push_back(member.rid);
        info.ready.push_back(member.ready);
    }
    return info;
}

bool isMultiTeamBot(const GameServer& server, Int64 rid) {
    return server.feature<MultiTeamFeature>().isBot(rid);
}

void dissolveMultiTeam(GameServer& server, uint32_t teamId) {
    server.feature<MultiTeamFeature>().dissolve(teamId);
}

}  // namespace devserver
