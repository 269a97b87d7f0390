/*
 * Tests the rules of sitting from the client's side: a seat brings experience steps as time
 * passes, two roles can pair, and walking or a partner's leaving ends it. Each test sends request
 * packets, moves the clock with advance, then checks the packets received and the role attributes
 * sit and sit_id. Taking a packet removes it from the client's queue, so a later takeAll sees just
 * what came since.
 */
#include "data/cfg/MapData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/table/Table.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerSitting : public WorldTest {
protected:
    int64_t sitOf(GameClient& client) { return roles().get(client.session(), "sit"); }
    Int64 partnerOf(GameClient& client) {
        // Attributes are stored as signed numbers, so the cast keeps the id's bits; an attribute
        // of zero reads as no partner.
        return Int64::of(static_cast<uint64_t>(roles().get(client.session(), "sit_id")));
    }
    static Int64 idOf(GameClient& client) { return client.session().role().id; }
};

TEST_F(ServerSitting, ARoleSitsGainsStepsAndStandsUp) {
    GameClient ann = enter("安");
    ann.send(P12027{});
    EXPECT_EQ(sitOf(ann), 1);
    EXPECT_EQ(ann.take<U12033>().ts, server().now());
    advance(10.5);
    const std::vector<U12031> steps = ann.takeAll<U12031>();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_GT(steps[0].exp, 0);
    // The packet that seated the role also gets it up, so each further send flips the state; the
    // third one below seats it again to give the walk a seat to end.
    ann.send(P12027{});
    EXPECT_EQ(sitOf(ann), 0);
    advance(10.5);
    EXPECT_TRUE(ann.takeAll<U12031>().empty());
    ann.send(P12027{});
    ann.send(P13010{.move_type = 0, .steps = {{10, 10}}});
    EXPECT_EQ(sitOf(ann), 0) << "walking away gets up";
}

TEST_F(ServerSitting, TwoSitTogetherOnlyWhenThePartnerIsSeatedAndNear) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    ann.send(P12029{});
    const U12030 nearby = ann.take<U12030>();
    ASSERT_EQ(nearby.list.size(), 1u);
    EXPECT_EQ(nearby.list[0].name, "博");

    ann.send(P12028{.id = idOf(bob)});
    EXPECT_TRUE(partnerOf(ann).isZero()) << "the other has not sat down";
    bob.send(P12027{});
    ann.send(P12028{.id = idOf(bob)});
    EXPECT_EQ(partnerOf(ann), idOf(bob));
    EXPECT_EQ(partnerOf(bob), idOf(ann));
    // Ann never sent P12027 herself: joining a seated partner is what seats her.
    EXPECT_EQ(sitOf(ann), 1);

    GameClient cay = enter("岑");
    cay.send(P12027{});
    // Cay is already seated, so the refusal comes from bob having a partner.
    cay.send(P12028{.id = idOf(bob)});
    EXPECT_TRUE(partnerOf(cay).isZero()) << "one partner at a time";

    bob.send(P12027{});
    EXPECT_EQ(sitOf(bob), 0);
    EXPECT_TRUE(partnerOf(ann).isZero());
    EXPECT_EQ(sitOf(ann), 0) << "the partner's figure stands up with the pair's end, and so does its seat";
    advance(10.5);
    EXPECT_TRUE(ann.takeAll<U12031>().empty());
}

TEST_F(ServerSitting, InvitationsBelongToThePeachGardenAndAreAnsweredOnce) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    ann.send(P12036{.rid = idOf(bob)});
    EXPECT_TRUE(bob.takeAll<U12037>().empty()) << "not in the peach garden";

    config::edit(config::MapData).scene[static_cast<int>(roles().get(ann.session(), "map_base_id"))].type =
        config::SceneType::PANTAO;
    ann.send(P12036{.rid = idOf(bob)});
    EXPECT_EQ(bob.take<U12037>().name, "安");
    bob.send(P12038{.rid = idOf(ann), .res = 1});
    EXPECT_EQ(ann.take<U12039>().rid, idOf(bob));
    bob.send(P12038{.rid = idOf(ann), .res = 1});
    EXPECT_TRUE(ann.takeAll<U12039>().empty());
}

TEST_F(ServerSitting, AWanderingPlayerSitsWithWhoeverWalksUp) {
    restart(1);
    GameClient ann = enter("安");
    advance(1);
    ann.send(P12029{});
    const U12030 nearby = ann.take<U12030>();
    ASSERT_FALSE(nearby.list.empty());
    Session* bot = server().findPlayer(nearby.list[0].rid);
    ASSERT_NE(bot, nullptr);
    const engine::Vec2 there = world().positionOf(*bot);
    // Pairing needs nearness, so ann first goes to where the bot stands.
    ann.send(P13011{static_cast<uint32_t>(there.x), static_cast<uint32_t>(there.y)});
    ann.send(P12028{.id = nearby.list[0].rid});
    EXPECT_EQ(partnerOf(ann), nearby.list[0].rid);
    EXPECT_EQ(roles().get(*bot, "sit"), 1);
    advance(30);
    EXPECT_EQ(world().positionOf(*bot), there) << "a seated player stays where it sits";
}

}  // namespace
}  // namespace devserver
