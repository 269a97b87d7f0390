/*
 * Plays riding two to a mount from invitation (P12054, arriving as U12056) through answer (P12057)
 * to getting off (P12055), and reads the result from role fields that both riders carry. The
 * inviter must be mounted on a look for two before it invites, and the answer names the inviter's
 * role id. Some tests pair two clients; others restart the server with a wandering player, which
 * invites by itself as time is advanced, so the seconds advanced there are part of what is
 * checked.
 */
#include "data/cfg/MapData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/wire/Codec.h"
#include "tools/devserver/WorldTest.h"
#include "util/tools/Ids.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kTwoSeats = 2020;
constexpr int kOneSeat = 2001;

class ServerTwoRiders : public WorldTest {
protected:
    // Writes the look and the mounted status straight into the role, so no request for a steed is
    // needed. The status alone is not enough to invite: the first test shows that the look decides
    // whether an invitation goes out.
    void mount(GameClient& client, int look) {
        roles().set(client.session(), "skin_steed", look);
        roles().set(client.session(), "status_steed", 1);
    }
    // 1 is the driver, 2 the passenger and 0 a role that does not share a mount.
    int64_t seatOf(GameClient& client) { return roles().get(client.session(), "ride_double_status"); }
    // The field holds the partner's role id as a signed number, so it is cast before it is
    // compared with the ids of sessions. It is zero once the ride has ended.
    Int64 partnerOf(GameClient& client) {
        return Int64::of(static_cast<uint64_t>(roles().get(client.session(), "ride_double_tid")));
    }
};

TEST_F(ServerTwoRiders, AnAcceptedInvitationSeatsBothAndEitherGetsOff) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    mount(ann, kOneSeat);
    ann.send(P12054{.rid = bob.session().role().id});
    EXPECT_TRUE(bob.takeAll<U12056>().empty()) << "a mount for one";

    mount(ann, kTwoSeats);
    ann.send(P12054{.rid = bob.session().role().id});
    const U12056 invitation = bob.take<U12056>();
    EXPECT_EQ(invitation.rid, ann.session().role().id);
    EXPECT_EQ(invitation.name, "安");

    // Mounting and inviting may have left messages of this kind, so they are drained to let the
    // count below show only what the acceptance caused.
    ann.takeAll<U13045>();
    bob.send(P12057{.rid = invitation.rid, .res = 1});
    EXPECT_EQ(seatOf(ann), 1);
    EXPECT_EQ(seatOf(bob), 2);
    EXPECT_EQ(partnerOf(ann), bob.session().role().id);
    EXPECT_EQ(partnerOf(bob), ann.session().role().id);
    EXPECT_EQ(bob.takeAll<U12003>().size(), 1u) << "the partner, before the seat";
    EXPECT_EQ(ann.takeAll<U13045>().size(), 1u) << "the partner's partner, as its watchers see it";

    bob.takeAll<U12001>();
    bob.send(P12057{.rid = invitation.rid, .res = 1});
    EXPECT_TRUE(bob.takeAll<U12001>().empty()) << "an invitation is answered once";
    ann.send(P12054{.rid = bob.session().role().id});
    EXPECT_TRUE(bob.takeAll<U12056>().empty()) << "riding already";

    // The passenger sends this, yet the driver's seat and partner id are cleared along with its
    // own.
    bob.send(P12055{});
    EXPECT_EQ(seatOf(ann), 0);
    EXPECT_EQ(seatOf(bob), 0);
    EXPECT_TRUE(partnerOf(ann).isZero());
}

TEST_F(ServerTwoRiders, ALeavingRiderSetsThePartnerDown) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    mount(ann, kTwoSeats);
    ann.send(P12054{.rid = bob.session().role().id});
    bob.send(P12057{.rid = ann.session().role().id, .res = 1});
    // A lone rider's seat is 0 too, so without this check the last one would pass even if the ride
    // had never begun.
    ASSERT_EQ(seatOf(ann), 1);
    server().close(bob.session());
    EXPECT_EQ(seatOf(ann), 0);
}

// The passenger's client walks its own figure only as the driver's walks reach it.
TEST_F(ServerTwoRiders, TheDriversWalksCarryThePassenger) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    GameClient cai = enter("蔡");
    mount(ann, kTwoSeats);
    // The third player also sits on a look for two, so its walk later shows that the mount alone
    // carries nobody.
    mount(cai, kTwoSeats);
    ann.send(P12054{.rid = bob.session().role().id});
    bob.send(P12057{.rid = ann.session().role().id, .res = 1});
    ASSERT_EQ(seatOf(bob), 2);

    const engine::Vec2 from = world().positionOf(ann.session());
    // The target is converted once and used for the walk and the checks alike, so both compare the
    // same step values.
    const Step there = toStep(from + engine::Vec2{80, 40});
    // A blocked target would say nothing about carrying, so the ground is checked first, on the
    // land where the passenger stands.
    ASSERT_TRUE(world().landOf(bob.session()).isWalkable(toPoint(there)));
    bob.takeAll<U13052>();
    ann.send(P13010{.move_type = 1, .steps = {toStep(from), there}});
    const U13052 carried = bob.take<U13052>();
    EXPECT_EQ(carried.move_type, 1);
    ASSERT_EQ(carried.steps.size(), 2u);
    EXPECT_EQ(carried.steps[1].x, there.x);
    EXPECT_EQ(carried.steps[1].y, there.y);
    EXPECT_EQ(toStep(world().positionOf(bob.session())).x, there.x) << "where its watchers and its next login find it";

    // These two walks need the pair still seated, so the passenger gets off only after them.
    bob.send(P13010{.move_type = 1, .steps = {there}});
    EXPECT_TRUE(ann.takeAll<U13052>().empty()) << "a passenger drives nobody";
    cai.send(P13010{.move_type = 1, .steps = {there}});
    EXPECT_TRUE(bob.takeAll<U13052>().empty()) << "a driver alone";
    bob.send(P12055{});
    ann.send(P13010{.move_type = 1, .steps = {toStep(from)}});
    EXPECT_TRUE(bob.takeAll<U13052>().empty()) << "off the mount";
}

// A driver that stays seated in a dungeon cannot walk or fight there.
TEST_F(ServerTwoRiders, ARiderTakenToAnotherMapRidesAloneButNotOneMovedOnItsPartnersMap) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    mount(ann, kTwoSeats);
    ann.send(P12054{.rid = bob.session().role().id});
    bob.send(P12057{.rid = ann.session().role().id, .res = 1});
    ASSERT_EQ(seatOf(ann), 1);
    const int home = static_cast<int>(roles().get(ann.session(), "map_base_id"));
    // This is the same call as a real change of map, but with the map the driver is already on:
    // only its position moves, and the pair stays together.
    world().changeScene(ann.session(), home, config::MapData.scene.at(home).revive);
    EXPECT_EQ(seatOf(ann), 1);

    // Which map is found does not matter, as long as its id differs from the one both riders stand
    // on.
    const auto away = std::ranges::find_if(config::MapData.scene, [&](const auto& map) { return map.first != home; });
    ASSERT_NE(away, config::MapData.scene.end());
    world().changeScene(ann.session(), away->first, away->second.revive);
    EXPECT_EQ(seatOf(ann), 0);
    EXPECT_EQ(seatOf(bob), 0);
    EXPECT_TRUE(partnerOf(bob).isZero());
}

// The client lists every invitation that comes until the player looks: a wandering player's invitation waits for its
// answer before any other comes, however long.
TEST_F(ServerTwoRiders, AWanderingPlayerInvitesOnceAtATimeAndDrivesOnceAccepted) {
    // With a single wandering player, the second invitation has to come from the same role as the
    // first, which is compared below.
    restart(1);
    GameClient ann = enter("安");
    advance(40);
    const U12056 invitation = ann.take<U12056>();
    advance(600);
    EXPECT_TRUE(ann.takeAll<U12056>().empty()) << "the invitation waits for its answer";
    // A refusal starts a pause before the next invitation: after 100 seconds there is none, and by
    // 100 + 30 = 130 there is one.
    ann.send(P12057{.rid = invitation.rid, .res = 0});
    advance(100);
    EXPECT_TRUE(ann.takeAll<U12056>().empty()) << "a while after the answer";
    advance(30);
    const U12056 again = ann.take<U12056>();
    EXPECT_EQ(again.rid, invitation.rid);
    Session* bot = server().findPlayer(again.rid);
    ASSERT_NE(bot, nullptr);
    const engine::Vec2 there = world().positionOf(*bot);
    // Puts the player where the wandering one stands now, so that the two are together when the
    // acceptance arrives.
    ann.send(P13011{static_cast<uint32_t>(there.x), static_cast<uint32_t>(there.y)});
    ann.send(P12057{.rid = again.rid, .res = 1});
    // The roles follow who invited: the wandering player drives and the player who accepted sits
    // behind.
    EXPECT_EQ(seatOf(ann), 2);
    EXPECT_EQ(roles().get(*bot, "ride_double_status"), 1);
}

// A wandering player's invitation to a player who leaves for another map ends there; on an activity's map, as the
// guild war's, the made-up players who fight beside or against the player invite nobody.
TEST_F(ServerTwoRiders, WanderingPlayersInviteOnlyOnAFieldMapAndAChangeOfMapEndsTheirInvitation) {
    constexpr int kGuildWarMap = 1250;
    restart(1);
    GameClient ann = enter("安");
    advance(40);
    ann.take<U12056>();
    Session& bot = *wanderers().at(0);
    // Read before the first change of map, because the same spot serves for the way out and the
    // way back.
    const engine::Vec2 spot = world().positionOf(bot);
    const int field = static_cast<int>(roles().get(bot, "map_base_id"));
    for (Session* each : {&ann.session(), &bot}) {
        world().changeScene(*each, kGuildWarMap, spot);
        // The wandering player has no GameClient to send through, so the scene start is encoded
        // and handed to the server for both in the same way.
        server().receive(*each, proto::encode(P13002{}));
    }
    advance(400);
    // The silence below would prove nothing if the wandering player were not in the scene at all.
    ASSERT_TRUE(world().isInScene(bot));
    EXPECT_TRUE(ann.takeAll<U12056>().empty());

    for (Session* each : {&ann.session(), &bot}) {
        world().changeScene(*each, field, spot);
        server().receive(*each, proto::encode(P13002{}));
    }
    // The same 130 seconds that bring a new invitation after a refusal in the test above. The
    // first invitation was never answered, so if it were still open, none would come now.
    advance(130);
    EXPECT_EQ(ann.take<U12056>().rid, bot.role().id) << "the one that ended does not hold the next back";
}

TEST_F(ServerTwoRiders, AnInvitationFromAPlayerWhoHasGoneIsAnsweredAsLapsed) {
    restart(1);
    GameClient ann = enter("安");
    advance(40);
    const U12056 invitation = ann.take<U12056>();
    // The inviter leaves between invitation and answer, so the id in the answer no longer belongs
    // to a player on the server.
    server().close(*server().findPlayer(invitation.rid));
    ann.takeAll<U10005>();
    ann.send(P12057{.rid = invitation.rid, .res = 1});
    EXPECT_THAT(ann.take<U10005>().msg, testing::HasSubstr("同骑邀请已失效"));
    EXPECT_EQ(seatOf(ann), 0);
}

TEST_F(ServerTwoRiders, OnlyAPlayerOfTheSameServerIsInvited) {
    GameClient ann = enter("安");
    GameClient guest = play("远客", 0, kServerId + 7);
    // The guest came in through play, so its first scene is started by hand before it is invited.
    guest.send(P13002{});
    advance(0.1);
    mount(ann, kTwoSeats);
    ann.takeAll<U10005>();
    ann.send(P12054{.rid = guest.session().role().id});
    EXPECT_TRUE(guest.takeAll<U12056>().empty());
    EXPECT_THAT(ann.take<U10005>().msg, testing::HasSubstr("非本服"));
}

TEST_F(ServerTwoRiders, AVeteranDrivesAWanderingPlayerOfItsOwnServer) {
    restart(1, /*veteran=*/true);
    GameClient ann = enter("安");
    const auto& players = server().players();
    // The wandering player is picked out of all sessions by its empty account.
    const auto found = std::ranges::find_if(players, [](const Session* each) { return each->account().empty(); });
    ASSERT_NE(found, players.end());
    Session& bot = **found;
    // The client offers to invite only players of its own server, which it reads from the role id.
    EXPECT_EQ(util::Tools::getSrvIdByRid(bot.role().id), ann.session().role().srvId);
    EXPECT_NE(bot.role().id, ann.session().role().id) << "a stored role of the same serial";

    // Only the status is set, because mount() would overwrite the look that the veteran begins
    // with, and that look is what this test is about.
    roles().set(ann.session(), "status_steed", 1);
    const engine::Vec2 there = world().positionOf(bot);
    ann.send(P13011{static_cast<uint32_t>(there.x), static_cast<uint32_t>(there.y)});
    ann.send(P12054{.rid = bot.role().id});
    // No answer is sent for the wandering player and no time passes: the invitation alone has
    // seated both.
    EXPECT_EQ(seatOf(ann), 1) << "a veteran's own look carries two";
    EXPECT_EQ(roles().get(bot, "ride_double_status"), 2);
}

}  // namespace
}  // namespace devserver
