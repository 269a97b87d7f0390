/*
 * Tests teams among players, made-up players and wandering ones: founding, inviting, applying,
 * leaving, and the reports that keep members informed. A team starts with P15308; an invitation or
 * application then either waits for an answer or is accepted at once, depending on the settings of
 * the one asked. The tests follow the result through the U15303 team report, the notices and the
 * role's team_id attribute. Since earlier steps also send reports and notices, most checks of a
 * count or an absence depend on the queue having been emptied first.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "data/proto/proto_153.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

using ServerTeams = GameTest;
using testing::HasSubstr;

/// The last notice the player was shown, or nothing.
std::string lastNotice(GameClient& player) {
    // This empties the queue, so a call whose result is ignored serves to discard old notices, and
    // the next call sees only what came after it.
    const std::vector<U10005> notices = player.takeAll<U10005>();
    return notices.empty() ? std::string() : notices.back().msg;
}

TEST_F(ServerTeams, AnInvitationAcceptedMakesATeamOfTwoThatEveryMemberHears) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    ann.send(P15314{.rid = bo.session().role().id});
    EXPECT_TRUE(bo.takeAll<U15325>().empty()) << "no team to invite into";
    ann.send(P15308{});
    ann.send(P15314{.rid = bo.session().role().id});
    const U15325 invite = bo.take<U15325>();
    EXPECT_EQ(invite.name, "阿青");
    EXPECT_EQ(invite.num, 1);

    // Founding the team has already sent ann a report; without dropping it, the take below would
    // return that one, with a single member.
    ann.takeAll<U15303>();
    bo.send(P15326{.team_id = invite.team_id, .rid = invite.rid, .res = 1});
    const U15303 team = ann.take<U15303>();
    EXPECT_EQ(team.leader_id, ann.session().role().id);
    ASSERT_EQ(team.members.size(), 2u);
    EXPECT_EQ(bo.take<U15303>().members.size(), 2u);
    bo.send(P15326{.team_id = invite.team_id, .rid = invite.rid, .res = 1});
    EXPECT_TRUE(ann.takeAll<U15303>().empty()) << "an invitation is answered once";

    bo.send(P15318{.rid = ann.session().role().id});
    EXPECT_TRUE(ann.takeAll<U15321>().empty()) << "only the leader removes";
    ann.send(P15320{});
    EXPECT_EQ(ann.take<U15321>().kName.id, U15321::kName.id);
    // The leader's leaving does not end the team: the remaining member takes over the lead.
    EXPECT_EQ(bo.take<U15303>().leader_id, bo.session().role().id);
}

// The member cards draw each member's figure from the report: a winged member keeps the wings and the weapon.
TEST_F(ServerTeams, EachCardCarriesTheMembersWingsAndWeaponButNoMountBesideThePortrait) {
    GameClient ann = play("阿青");
    // The looks are set before the team is founded, so its very first report must already carry
    // them.
    RoleFeature& roles = server().feature<RoleFeature>();
    roles.set(ann.session(), "skin_wing", 4001);
    roles.set(ann.session(), "skin_weapon", 3002);
    roles.set(ann.session(), "skin_steed", 2001);
    ann.send(P15308{});
    const U15303 team = ann.take<U15303>();
    ASSERT_EQ(team.members.size(), 1u);
    // Looks are keyed by an 8-bit attribute number, which the attribute table gives for a label;
    // at throws if the label is unknown. An empty result means that the card has no such entry,
    // which differs from an entry with the value 0.
    const auto valueOf = [&](std::string_view label) -> std::optional<uint32_t> {
        const auto key = static_cast<uint8_t>(config::AttrData.mapping.at(std::string(label)).number);
        for (const TeamMember::Look& look : team.members[0].show_arg)
            if (look.key == key) return look.value;
        return std::nullopt;
    };
    EXPECT_EQ(valueOf("skin_wing"), 4001u);
    EXPECT_EQ(valueOf("skin_weapon"), 3002u);
    EXPECT_EQ(valueOf("skin_steed"), std::nullopt) << "the card shows the member on foot";
    const bool hasPortrait =
        std::ranges::any_of(team.members[0].show_arg, [](const TeamMember::Look& look) { return look.key == 92; });
    EXPECT_TRUE(hasPortrait) << "the heads beside the task list still find the portrait";
}

// The client opens its team channel by the role's own attribute, not by the team report.
TEST_F(ServerTeams, EveryMemberCarriesTheTeamAsAnAttributeUntilItLeaves) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    // Reads the attribute as the server holds it; 0 means that the role is in no team.
    const auto teamOf = [&](GameClient& player) {
        return server().feature<RoleFeature>().get(player.session(), "team_id");
    };
    ann.send(P15308{});
    const int64_t id = ann.take<U15303>().team_id;
    EXPECT_EQ(teamOf(ann), id);
    EXPECT_EQ(teamOf(bo), 0);

    ann.send(P15314{.rid = bo.session().role().id});
    const U15325 invite = bo.take<U15325>();
    bo.send(P15326{.team_id = invite.team_id, .rid = invite.rid, .res = 1});
    EXPECT_EQ(teamOf(bo), id);

    bo.send(P15320{});
    EXPECT_EQ(teamOf(bo), 0);
    // The team keeps its id with a single member left, and ends for ann only when she leaves too.
    EXPECT_EQ(teamOf(ann), id);
    ann.send(P15320{});
    EXPECT_EQ(teamOf(ann), 0);
}

// The member cards show the level and power that the team report carries, so a member who grows is told to the team.
TEST_F(ServerTeams, AMembersNewLevelAndPowerAreToldToTheWholeTeamOnceForTheMoment) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    GameClient cy = play("阿川");
    ann.send(P15308{});
    ann.send(P15314{.rid = bo.session().role().id});
    const U15325 invite = bo.take<U15325>();
    bo.send(P15326{.team_id = invite.team_id, .rid = invite.rid, .res = 1});
    // Lets reports still pending from the joining go out, so that the next line drops them and
    // they are not counted as answers to the level change.
    advance(0.1);
    for (GameClient* each : {&ann, &bo, &cy}) each->takeAll<U15303>();

    RoleFeature& roles = server().feature<RoleFeature>();
    // A new level can change the power as well, yet both have to arrive in the same single report.
    roles.setLevel(bo.session(), 49);
    advance(0.1);
    for (GameClient* each : {&ann, &bo}) {
        const std::vector<U15303> reports = each->takeAll<U15303>();
        ASSERT_EQ(reports.size(), 1u) << "one report for the changes of a moment";
        const auto card = std::ranges::find(reports[0].members, bo.session().role().id, &TeamMember::rid);
        // Guards the dereferences below if bo's card is absent from the report.
        ASSERT_NE(card, reports[0].members.end());
        EXPECT_EQ(card->lev, 49);
        EXPECT_EQ(card->fc, roles.shownPower(bo.session().role()));
    }
    EXPECT_TRUE(cy.takeAll<U15303>().empty()) << "outside the team";
    roles.setLevel(cy.session(), 30);
    advance(0.1);
    EXPECT_TRUE(ann.takeAll<U15303>().empty()) << "an outsider's level is nothing to the team";
}

TEST_F(ServerTeams, EachCardCarriesTheMembersMapAndAMoveIsToldToTheTeam) {
    constexpr int kTown = 1001;
    constexpr int kOtherMap = 1105;
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    ann.send(P15308{});
    ann.send(P15314{.rid = bo.session().role().id});
    const U15325 invite = bo.take<U15325>();
    bo.send(P15326{.team_id = invite.team_id, .rid = invite.rid, .res = 1});
    // Gives 0 when the report has no card for bo, so a missing card fails the comparison instead
    // of dereferencing the end.
    const auto mapOf = [&](const U15303& report) {
        const auto card = std::ranges::find(report.members, bo.session().role().id, &TeamMember::rid);
        return card == report.members.end() ? 0u : card->map;
    };
    // Only the newest report counts: the one sent at the founding lists ann alone, for which mapOf
    // would give 0.
    EXPECT_EQ(mapOf(ann.takeAll<U15303>().back()), kTown);
    // Dropped so that the count at the end covers the move alone.
    bo.takeAll<U15303>();

    server().feature<WorldFeature>().changeScene(bo.session(), kOtherMap, {1000, 1000});
    advance(0.1);
    const std::vector<U15303> reports = ann.takeAll<U15303>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(mapOf(reports[0]), kOtherMap);
    EXPECT_EQ(bo.takeAll<U15303>().size(), 1u) << "the mover's own card too";
}

TEST_F(ServerTeams, AnApplicationWaitsForTheLeaderUnlessTheTeamTakesAnyone) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    ann.send(P15308{});
    const uint32_t id = ann.take<U15303>().team_id;
    // With the default settings the application goes to the leader, and bo is in the team only
    // after P15323 answers it.
    bo.send(P15312{.team_id = id});
    EXPECT_EQ(ann.take<U15322>().name, "阿丘");
    ann.send(P15323{.rid = bo.session().role().id, .res = 1});
    EXPECT_EQ(bo.take<U15303>().members.size(), 2u);

    GameClient cy = play("阿岚");
    // From here the team accepts by itself: cy gets in with no application shown to ann.
    ann.send(P15310{.auto_invite = 0, .auto_apply = 1});
    cy.send(P15312{.team_id = id});
    EXPECT_TRUE(ann.takeAll<U15322>().empty());
    EXPECT_EQ(cy.take<U15303>().members.size(), 3u);
    GameClient dan = play("阿丹");
    // Automatic acceptance is still on and the team has three members, so its size is what keeps
    // dan out.
    dan.send(P15312{.team_id = id});
    EXPECT_TRUE(dan.takeAll<U15303>().empty()) << "full";
}

// A role taken in at once, by the invited player's automatic teaming or the team's automatic acceptance, changes only
// the team report, which no open window may show; so each way in is told to the joiner and to those already there.
TEST_F(ServerTeams, EveryoneInTheTeamHearsWhoJoinedHoweverTheyCameIn) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    GameClient cy = play("阿岚");
    GameClient dan = play("阿丹");
    ann.send(P15308{});
    const uint32_t id = ann.take<U15303>().team_id;
    // The setting is bo's own and is made while bo has no team; it is what lets the invitation
    // below work without a P15326 answer.
    bo.send(P15310{.auto_invite = 1, .auto_apply = 0});
    for (GameClient* each : {&ann, &bo}) lastNotice(*each);

    ann.send(P15314{.rid = bo.session().role().id});
    EXPECT_THAT(lastNotice(ann), HasSubstr("阿丘加入了队伍")) << "taken in at once";
    EXPECT_THAT(lastNotice(bo), HasSubstr("你已加入阿青的队伍"));

    cy.send(P15312{.team_id = id});
    // Fails if the application did not reach the leader, so the empty notice checked next is not
    // due to a lost request.
    ann.take<U15322>();
    EXPECT_EQ(lastNotice(bo), "") << "an application alone joins nobody";
    ann.send(P15323{.rid = cy.session().role().id, .res = 1});
    EXPECT_THAT(lastNotice(ann), HasSubstr("阿岚加入了队伍")) << "taken in by the leader's answer";
    EXPECT_THAT(lastNotice(bo), HasSubstr("阿岚加入了队伍"));
    EXPECT_THAT(lastNotice(cy), HasSubstr("你已加入阿青的队伍"));

    dan.send(P15312{.team_id = id});
    EXPECT_EQ(lastNotice(ann), "") << "a full team takes no one";
}

TEST_F(ServerTeams, ChangedSettingsAreReportedBackAsTheyNowStand) {
    GameClient ann = play("阿青");
    // A value other than 0 or 1 is brought into range: the 7 sent here is reported back as 1.
    ann.send(P15310{.auto_invite = 1, .auto_apply = 7});
    const U15301 settings = ann.take<U15301>();
    EXPECT_EQ(settings.auto_invite, 1);
    EXPECT_EQ(settings.auto_apply, 1);
    ann.send(P15310{.auto_invite = 0, .auto_apply = 1});
    EXPECT_EQ(ann.take<U15301>().auto_invite, 0);
}

// Made-up players lead teams on every server that a role comes from, and on the wanderers' own; only those of the
// player's server are its neighbours.
TEST_F(ServerTeams, OnlyTeamsOfThePlayersOwnServerAreNearby) {
    restart(5);
    GameClient ann = play("阿青");
    // The third argument gives the guest another home server, while both clients are connected to
    // the same running one.
    GameClient guest = play("远客", 0, kServerId + 7);
    // The guest's own team has one member, so the single team of three expected in both lists
    // shows that it is listed for neither ann nor the guest.
    guest.send(P15308{});
    for (GameClient* each : {&ann, &guest}) {
        each->send(P15304{});
        const U15305 near = each->take<U15305>();
        ASSERT_EQ(near.teams.size(), 1u) << "four made-up players of the server: one full team";
        EXPECT_EQ(near.teams[0].team_num, 3);
    }
}

TEST_F(ServerTeams, MadeUpPlayersLeadTeamsNearbyAndJoinWhenInvited) {
    restart(10);
    GameClient ann = play("阿青");
    ann.send(P15304{});
    const U15305 near = ann.take<U15305>();
    // The three teams cover the cases in a fixed order: a full one, one whose leader decides, and
    // one that takes anyone. The steps below rely on that order.
    ASSERT_EQ(near.teams.size(), 3u);
    EXPECT_EQ(near.teams[0].team_num, 3);
    EXPECT_EQ(near.teams[1].auto_apply, 0);
    EXPECT_EQ(near.teams[2].auto_apply, 1);

    lastNotice(ann);
    // The third team accepts by itself, so the joining report comes without any answer from its
    // leader. Two members then means that the leader was alone before.
    ann.send(P15312{.team_id = near.teams[2].team_id});
    const U15303 joined = ann.take<U15303>();
    EXPECT_EQ(joined.members.size(), 2u);
    EXPECT_THAT(lastNotice(ann), HasSubstr(fmt::format("你已加入{}的队伍", near.teams[2].name)));
    ann.send(P15306{});
    const U15307 players = ann.take<U15307>();
    // The wandering players, who are sessions of their own, are listed too.
    const auto madeUp = std::ranges::find_if(
        players.roles, [&](const NearPlayer& each) { return server().findPlayer(each.rid) == nullptr; });
    ASSERT_NE(madeUp, players.roles.end());
    // Ann joined this team as an ordinary member, so this also shows that inviting is not reserved
    // for the leader.
    ann.send(P15314{.rid = madeUp->rid});
    EXPECT_EQ(ann.take<U15303>().members.size(), 3u);
    EXPECT_THAT(lastNotice(ann), HasSubstr(fmt::format("{}加入了队伍", madeUp->name)))
        << "a made-up player that joins at once is told as a player is";
}

// A wandering player has no client to answer with, so it answers an invitation as a player who takes every one would.
TEST_F(ServerTeams, AWanderingPlayerInvitedJoinsAndShowsOnItsCardAsOthersSeeIt) {
    restart(2);
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘");
    advance(0.1);
    const std::vector<Session*> bots = wanderers();
    ASSERT_EQ(bots.size(), 2u);
    const Session& bot = *bots[0];
    ann.send(P15306{});
    const U15307 near = ann.take<U15307>();
    // A count of exactly 1 also catches a bot listed twice, once as a session and once as a
    // made-up player.
    EXPECT_EQ(std::ranges::count(near.roles, bot.role().id, &NearPlayer::rid), 1) << "on the team page's nearby tab";

    ann.send(P15308{});
    lastNotice(ann);
    ann.send(P15314{.rid = bot.role().id});
    const std::vector<U15303> reports = ann.takeAll<U15303>();
    ASSERT_FALSE(reports.empty());
    ASSERT_EQ(reports.back().members.size(), 2u);
    // The leader comes first and the one who joined second.
    const TeamMember& card = reports.back().members[1];
    EXPECT_EQ(card.rid, bot.role().id);
    EXPECT_EQ(card.name, bot.role().name);
    EXPECT_EQ(card.lev, server().feature<RoleFeature>().get(bot, "role_lev"));
    EXPECT_EQ(card.is_online, 1);
    EXPECT_THAT(lastNotice(ann), HasSubstr(fmt::format("{}加入了队伍", bot.role().name)));

    // What any invitation is refused for still holds.
    bo.send(P15308{});
    // Bo now has a team with room in it, so the refusal can only be about the bot's own team.
    bo.send(P15314{.rid = bot.role().id});
    EXPECT_THAT(lastNotice(bo), HasSubstr("对方已有队伍"));
    ann.send(P15306{});
    EXPECT_EQ(std::ranges::count(ann.take<U15307>().roles, bot.role().id, &NearPlayer::rid), 0) << "in a team now";
    // The second bot brings ann's team to three, which the last check needs.
    ann.send(P15314{.rid = bots[1]->role().id});
    ASSERT_EQ(ann.takeAll<U15303>().back().members.size(), 3u);
    // Bo leaves its own team first; otherwise the invitation could be refused for that instead of
    // for ann's full team.
    bo.send(P15320{});
    ann.send(P15314{.rid = bo.session().role().id});
    EXPECT_THAT(lastNotice(ann), HasSubstr("队伍人数已满"));
}

}  // namespace
}  // namespace devserver
