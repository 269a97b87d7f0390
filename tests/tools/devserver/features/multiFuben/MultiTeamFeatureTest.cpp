/*
 * Plays several clients against one development server and checks the reports they get while teams
 * are made, joined, limited, called for and ended. The fixture's helpers log a role in with a
 * chosen power and make a team, taking the reports that this causes. Reports wait in a client's
 * queue until a test takes them, so a queue must be emptied before a step if the next check is to
 * speak of that step alone. Where no report shows the outcome, multiTeamOf and isMultiTeamBot ask
 * the server itself.
 */
#include "data/cfg/RoleChangeData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_153.h"
#include "data/proto/proto_210.h"
#include "devserver/features/multiFuben/MultiTeams.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerMultiTeams : public GameTest {
protected:
    // The power is written straight into role_fc, which gives the join limits exact numbers to be
    // compared with.
    GameClient player(const std::string& name, int64_t power) {
        GameClient client = play(name);
        server().feature<RoleFeature>().set(client.session(), "role_fc", power);
        client.takeAll<U21006>();
        return client;
    }
    static Int64 idOf(GameClient& client) { return client.session().role().id; }
    /// The team that `captain` makes, with every report of it taken.
    uint32_t makeTeam(GameClient& captain) {
        captain.send(P21003{});
        EXPECT_EQ(captain.take<U21006>().rid, idOf(captain));
        captain.send(P21001{});
        // The new team is taken to be the last row of the list, so another team made in between
        // would give the wrong id.
        return captain.take<U21002>().list.back().id;
    }
};

TEST_F(ServerMultiTeams, OnlyTheCaptainSetsTheLimitAndRemovesAndTheLimitAndSizeHoldForJoins) {
    GameClient ann = player("阿青", 9'000);
    GameClient bo = player("阿丘", 5'000);
    GameClient cy = player("阿云", 3'000);
    GameClient du = player("阿杜", 8'000);
    const uint32_t id = makeTeam(ann);

    bo.send(P21005{.id = id, .ready = 1});
    const U21006 two = ann.take<U21006>();
    ASSERT_EQ(two.mems.size(), 2u);
    EXPECT_EQ(two.mems[1].ready, 1);
    EXPECT_EQ(bo.take<U21006>().mems.size(), 2u);
    bo.send(P21007{});
    EXPECT_EQ(ann.take<U21006>().mems[1].ready, 0);
    bo.takeAll<U21006>();

    // Both requests go out before the one check: had either worked, Ann would have a report of it.
    bo.send(P21017{.fc = 1});
    bo.send(P21015{.rid = idOf(ann)});
    EXPECT_TRUE(ann.takeAll<U21006>().empty()) << "a member neither limits nor removes";
    // 4,000 lies between Cy's 3,000 and Du's 8,000, so one limit shows both a refusal and a join.
    ann.send(P21017{.fc = 4'000});
    EXPECT_EQ(ann.take<U21006>().fc, 4'000u);
    bo.takeAll<U21006>();

    cy.send(P21005{.id = id, .ready = 1});
    cy.send(P21004{});
    EXPECT_TRUE(cy.takeAll<U21006>().empty()) << "below the limit, by the list or by quick join";
    du.send(P21004{});
    EXPECT_EQ(du.take<U21006>().mems.size(), 3u);
    // With the limit gone, the size is the one thing left to refuse Cy. Du's joining has left Ann
    // a report as well, hence the last one is read.
    ann.send(P21017{.fc = 0});
    EXPECT_EQ(ann.takeAll<U21006>().back().fc, 0u);
    // Notices from the two refused tries must go first, or the count of one below would include
    // them.
    cy.takeAll<U10005>();
    cy.send(P21005{.id = id, .ready = 0});
    EXPECT_TRUE(cy.takeAll<U21006>().empty()) << "the team is full";
    const std::vector<U10005> said = cy.takeAll<U10005>();
    ASSERT_EQ(said.size(), 1u) << "and the one who tried to join is told so";
    EXPECT_THAT(said[0].msg, testing::HasSubstr("队伍人数已满"));

    ann.send(P21015{.rid = idOf(bo)});
    EXPECT_EQ(bo.take<U21014>().kName.id, U21014::kName.id);
    EXPECT_EQ(ann.take<U21006>().mems.size(), 2u);
    // The lookup returns an optional, which is empty for a role in no team.
    EXPECT_FALSE(multiTeamOf(server(), idOf(bo)));
}

TEST_F(ServerMultiTeams, AnInvitationIsAcceptedOnceAndOnlyByTheInvited) {
    GameClient ann = player("阿青", 9'000);
    GameClient bo = player("阿丘", 5'000);
    GameClient cy = player("阿云", 5'000);
    const uint32_t id = makeTeam(ann);
    const uint32_t dungeon = multiTeamOf(server(), idOf(ann))->dunId;

    // Cy sends the right team and dungeon, so the missing invitation is what refuses the request.
    cy.send(P21013{.dun_id = dungeon, .id = id});
    EXPECT_TRUE(cy.takeAll<U21006>().empty()) << "no invitation";
    ann.send(P21011{.rid = idOf(bo)});
    const U21012 invite = bo.take<U21012>();
    EXPECT_EQ(invite.id, id);
    EXPECT_EQ(invite.dun_id, dungeon);
    EXPECT_EQ(invite.rid, idOf(ann));
    cy.send(P21013{.dun_id = invite.dun_id, .id = invite.id});
    EXPECT_TRUE(cy.takeAll<U21006>().empty()) << "another's invitation";
    // A try with the wrong dungeon does not use the invitation up: the right one just below still
    // works.
    bo.send(P21013{.dun_id = invite.dun_id + 1, .id = invite.id});
    EXPECT_TRUE(bo.takeAll<U21006>().empty()) << "another dungeon";
    bo.send(P21013{.dun_id = invite.dun_id, .id = invite.id});
    EXPECT_EQ(bo.take<U21006>().mems.size(), 2u);
    // Bo leaves first, so that neither being in the team already nor a lack of room can explain
    // the refusal that follows.
    bo.send(P21008{});
    bo.takeAll<U21014>();
    bo.send(P21013{.dun_id = invite.dun_id, .id = invite.id});
    EXPECT_TRUE(bo.takeAll<U21006>().empty()) << "an invitation is used once";
}

TEST_F(ServerMultiTeams, ACallGoesToTheWorldWithItsLinkAtMostOnceAMinute) {
    GameClient ann = player("阿青", 9'000);
    GameClient bo = player("阿丘", 5'000);
    ann.send(P21010{});
    EXPECT_TRUE(bo.takeAll<U10005>().empty()) << "no team to call for";
    const uint32_t id = makeTeam(ann);
    ann.takeAll<U10005>();
    ann.send(P21010{});
    const U10005 call = bo.take<U10005>();
    // Doubled braces are fmt's way to write single ones: for team 7 the text looked for is
    // {handle,4}{num,7}.
    EXPECT_NE(call.msg.find(fmt::format("{{handle,4}}{{num,{}}}", id)), std::string::npos) << call.msg;
    // 59 seconds are one too few, and the 60th is enough. The refused call in between does not
    // start the minute again, or the last call would fail too.
    advance(59);
    ann.send(P21010{});
    EXPECT_TRUE(bo.takeAll<U10005>().empty());
    advance(1);
    ann.send(P21010{});
    EXPECT_EQ(bo.takeAll<U10005>().size(), 1u);
}

TEST_F(ServerMultiTeams, ACaptainWhoLeavesHandsOnAndTheLastPlayerEndsTheTeam) {
    GameClient ann = player("阿青", 9'000);
    GameClient bo = player("阿丘", 5'000);
    const uint32_t id = makeTeam(ann);
    bo.send(P21005{.id = id, .ready = 0});
    // The reports of Bo's joining are dropped here, so that the rid read below is the one sent
    // after Ann has left.
    ann.takeAll<U21006>();
    bo.takeAll<U21006>();
    ann.send(P21008{});
    EXPECT_EQ(ann.take<U21014>().kName.id, U21014::kName.id);
    EXPECT_EQ(bo.take<U21006>().rid, idOf(bo));
    bo.send(P21008{});
    bo.send(P21001{});
    EXPECT_TRUE(bo.take<U21002>().list.empty());
}

TEST_F(ServerMultiTeams, MadeUpPlayersFillTheTeamReadyAndAreFreedWhenItEnds) {
    restart(4);
    GameClient ann = player("阿青", 1);
    makeTeam(ann);
    // Four more seconds bring one more made-up player: two members after the first wait, three
    // after the second.
    advance(4);
    const U21006 two = ann.take<U21006>();
    ASSERT_EQ(two.mems.size(), 2u);
    EXPECT_EQ(two.mems[1].ready, 1);
    EXPECT_FALSE(two.mems[1].show_arg.empty());
    advance(4);
    EXPECT_EQ(ann.take<U21006>().mems.size(), 3u);
    // The optional holds its own copy of the team, so the members' ids can still be used after the
    // team has ended.
    const std::optional<MultiTeamInfo> team = multiTeamOf(server(), idOf(ann));
    ASSERT_TRUE(team);
    EXPECT_TRUE(isMultiTeamBot(server(), team->members[2]));
    // The list shows each made-up member with a portrait of the portrait list, and the two unlike each other.
    ann.send(P21001{});
    const std::vector<MultiTeamHead> heads = ann.take<U21002>().list.back().mems;
    ASSERT_EQ(heads.size(), 3u);
    // Place 0 is Ann, a real role, and is left out.
    for (const size_t place : {1u, 2u}) {
        EXPECT_TRUE(config::RoleChangeData.role_head_list.contains(heads[place].icon)) << heads[place].icon;
    }
    EXPECT_NE(heads[1].icon, heads[2].icon);
    ann.send(P21008{});
    EXPECT_FALSE(multiTeamOf(server(), team->members[1]));
    ann.send(P21001{});
    EXPECT_TRUE(ann.take<U21002>().list.empty());
}

// A wandering player has no client to answer an invitation with: it joins at once and ready, shown as it plays, and a
// team it is left alone in ends as one of made-up players does.
TEST_F(ServerMultiTeams, AWanderingPlayerInvitedJoinsReadyAndIsNoPlayerToKeepTheTeam) {
    restart(2);
    GameClient ann = player("阿青", 1);
    GameClient bo = player("阿丘", 1);
    advance(0.1);
    // Stops the test here if nobody wanders, before the first element of an empty list is read.
    ASSERT_FALSE(wanderers().empty());
    const Session& bot = *wanderers()[0];
    makeTeam(ann);
    ann.send(P21011{.rid = bot.role().id});
    // No time is advanced between the invitation and this check, which is what shows that the
    // joining waits for nothing.
    const std::vector<U21006> reports = ann.takeAll<U21006>();
    ASSERT_FALSE(reports.empty()) << "joined at once";
    const U21006& two = reports.back();
    ASSERT_EQ(two.mems.size(), 2u);
    EXPECT_EQ(two.mems[1].rid, bot.role().id);
    EXPECT_EQ(two.mems[1].name, bot.role().name);
    EXPECT_EQ(two.mems[1].ready, 1);
    EXPECT_EQ(two.mems[1].fc, server().feature<RoleFeature>().shownPower(bot.role()));
    EXPECT_FALSE(isMultiTeamBot(server(), bot.role().id)) << "it goes into the dungeon as a player does";
    // The wanderer still sits in Ann's team, so Bo's invitation is refused, and the notice goes to
    // Bo as the one who invited.
    makeTeam(bo);
    bo.send(P21011{.rid = bot.role().id});
    EXPECT_THAT(bo.take<U10005>().msg, testing::HasSubstr("对方已有队伍"));

    ann.send(P21008{});
    EXPECT_FALSE(multiTeamOf(server(), bot.role().id)) << "no player is left in the team";
}

}  // namespace
}  // namespace devserver
