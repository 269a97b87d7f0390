/*
 * Plays the marriage token and the flower gifts through client messages and checks the replies,
 * the bag counts and the stored state. A feeding (P30957) is answered with U30921; a gift (P30952)
 * reaches the receiver as U30953, and a flower that rains also sends U30954 to both sides. Items
 * are put straight into the bag, and the token tables are edited where a test needs exact numbers.
 * Refusals are read from the U10005 queue, which has to be drained between steps so that an old
 * refusal is not taken for a new one.
 */
#include "data/cfg/MarryData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_151.h"
#include "data/proto/proto_309.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/marry/Bonds.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kFeed = 4000306;
// Does not rain, and is also the flower that a made-up or wandering player gives back.
constexpr int kRose = 4000301;
constexpr int kRoses = 4000302;

class ServerTokensAndFlowers : public GameTest {
protected:
    void give(GameClient& player, int item, int64_t count) {
        server().feature<BagFeature>().give(player.session(), {{item, 1, count}});
    }
    int64_t held(GameClient& player, int item) { return server().feature<BagFeature>().count(player.session(), item); }
    // Empties the queue as it looks, so a refusal counts once: a second call with no new message
    // in between returns false.
    static bool refused(GameClient& player) { return !player.takeAll<U10005>().empty(); }
};

TEST_F(ServerTokensAndFlowers, AFeedingTakesOneListedHeldItemAndRaisesTheStepWhenTheExperienceFillsIt) {
    auto& tokens = config::edit(config::MarryData).tokens;
    // The numbers make the second feeding overflow: 15 of 20 after the first, then 30, which fills
    // step 1 and carries 10 into step 2. Step 2 asks for 100, so the remainder cannot raise it
    // again.
    tokens[1].exp = 20;
    tokens[1].item = {{kFeed, 1, 15}};
    tokens[2].exp = 100;
    GameClient ann = play("阿青");
    ann.send(P30920{.type = 1});
    EXPECT_EQ(ann.take<U30921>().step, 1u);

    ann.send(P30957{.id = kFeed});
    EXPECT_TRUE(refused(ann)) << "none held";
    EXPECT_TRUE(ann.takeAll<U30921>().empty());
    give(ann, kFeed, 2);
    give(ann, kRose, 1);
    // The rose is held this time, so only the item list of step 1 can refuse it, and the unchanged
    // count shows that it was not eaten.
    ann.send(P30957{.id = kRose});
    EXPECT_TRUE(refused(ann)) << "not listed for the step";
    EXPECT_EQ(held(ann, kRose), 1);

    ann.send(P30957{.id = kFeed});
    const U30921 first = ann.take<U30921>();
    EXPECT_EQ(first.step, 1u);
    EXPECT_EQ(first.exp, 15u);
    ann.send(P30957{.id = kFeed});
    const U30921 second = ann.take<U30921>();
    EXPECT_EQ(second.step, 2u);
    EXPECT_EQ(second.exp, 10u);
    EXPECT_EQ(held(ann, kFeed), 0);
}

TEST_F(ServerTokensAndFlowers, TheTopStepTakesNothingMore) {
    auto& tokens = config::edit(config::MarryData).tokens;
    // Steps are keyed from 1, so the loop includes size() itself. With one experience per item and
    // per step, each feeding raises exactly one step.
    for (int step = 1; std::cmp_less_equal(step, tokens.size()); ++step) {
        tokens[step].exp = 1;
        tokens[step].item = {{kFeed, 1, 1}};
    }
    GameClient ann = play("阿青");
    const auto steps = static_cast<int64_t>(tokens.size());
    // Going from step 1 to the top takes steps - 1 feedings, so 10 items remain. With 5 steps, 14
    // are given and 4 eaten; the feeding at the top must leave those 10 alone.
    give(ann, kFeed, steps + 9);
    for (int64_t step = 1; step < steps; ++step) {
        ann.send(P30957{.id = kFeed});
        ann.take<U30921>();
    }
    ann.send(P30957{.id = kFeed});
    EXPECT_TRUE(refused(ann));
    EXPECT_EQ(held(ann, kFeed), 10);
}

TEST_F(ServerTokensAndFlowers, AGiftTakesTheFlowerRaisesTheCharmAndTellsTheReceiverAndBothOfTheRain) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘", 1);
    const Int64 boId = bo.session().role().id;
    const int64_t charmBefore = server().feature<RoleFeature>().get(bo.session(), "charm");

    ann.send(P30952{.rid = boId, .flower = kRoses, .num = 1});
    EXPECT_TRUE(refused(ann)) << "none held";
    give(ann, kRoses, 1);
    // One kRoses is held, and each gift has a single fault: flower 777, a count of zero, the giver
    // as receiver, a receiver who is neither player, and two flowers where one is held. The count
    // after the loop shows that no refusal used the flower up.
    for (const P30952& wrong :
         {P30952{.rid = boId, .flower = 777, .num = 1}, P30952{.rid = boId, .flower = kRoses, .num = 0},
          P30952{.rid = ann.session().role().id, .flower = kRoses, .num = 1},
          P30952{.rid = Int64{1, 1}, .flower = kRoses, .num = 1}, P30952{.rid = boId, .flower = kRoses, .num = 2}}) {
        ann.send(wrong);
        EXPECT_TRUE(refused(ann));
    }
    EXPECT_EQ(held(ann, kRoses), 1);

    ann.send(P30952{.rid = boId, .flower = kRoses, .num = 1});
    EXPECT_EQ(held(ann, kRoses), 0);
    const U30953 told = bo.take<U30953>();
    EXPECT_EQ(told.rid, ann.session().role().id);
    EXPECT_EQ(told.name, "阿青");
    EXPECT_EQ(told.flower, static_cast<uint32_t>(kRoses));
    EXPECT_EQ(ann.take<U30954>().flower, static_cast<uint32_t>(kRoses));
    EXPECT_EQ(bo.take<U30954>().flower, static_cast<uint32_t>(kRoses));
    const auto charm = config::MarryData.flower.at(kRoses).charm;
    EXPECT_EQ(server().feature<RoleFeature>().get(bo.session(), "charm"), charmBefore + charm);

    // Both histories hold the gift, each from its own side.
    const U30951 shown = ann.take<U30951>();
    EXPECT_EQ(shown.charm, static_cast<uint32_t>(charmBefore + charm));
    ASSERT_EQ(shown.his.size(), 1u);
    EXPECT_EQ(shown.his[0].type, 2);
    EXPECT_EQ(shown.his[0].name, "阿青");
    bo.send(P30950{.rid = ann.session().role().id});
    const U30951 own = bo.take<U30951>();
    ASSERT_EQ(own.his.size(), 1u);
    EXPECT_EQ(own.his[0].type, 1);
    EXPECT_EQ(own.his[0].name, "阿丘");
}

// The giver's file holds the flowers given before the receiver's file holds the charm they bring.
TEST_F(ServerTokensAndFlowers, AGiftThatTheGiversFileCannotKeepIsRefusedAndBringsNoCharm) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘", 1);
    const int64_t charm = server().feature<RoleFeature>().get(bo.session(), "charm");
    give(ann, kRoses, 1);
    advance(3);
    const std::filesystem::path file = fileOf(ann.session().role());
    // Only the giver's file is blocked. The receiver's could still be written, so unchanged charm
    // and a missing U30953 prove that the giver's side is settled first.
    blockWritesTo(file);
    ann.takeAll<U10005>();
    ann.send(P30952{.rid = bo.session().role().id, .flower = kRoses, .num = 1});
    EXPECT_THAT(ann.take<U10005>().msg, testing::HasSubstr(Session::kNotSaved));
    EXPECT_EQ(held(ann, kRoses), 1);
    EXPECT_EQ(server().feature<RoleFeature>().get(bo.session(), "charm"), charm);
    EXPECT_TRUE(bo.takeAll<U30953>().empty());
    // A failed EXPECT does not leave the test, so this line is still reached after one and the
    // file does not stay blocked.
    unblockWritesTo(file);
}

TEST_F(ServerTokensAndFlowers, AFlowerThatDoesNotRainPlaysNothing) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘", 1);
    give(ann, kRose, 1);
    ann.send(P30952{.rid = bo.session().role().id, .flower = kRose, .num = 1});
    // Taken first because it proves that the gift went through; after a refused gift the two empty
    // checks below would pass as well.
    EXPECT_EQ(bo.take<U30953>().flower, static_cast<uint32_t>(kRose));
    EXPECT_TRUE(ann.takeAll<U30954>().empty());
    EXPECT_TRUE(bo.takeAll<U30954>().empty());
}

TEST_F(ServerTokensAndFlowers, AFlowerBetweenSpousesRaisesTheirIntimacyWhichTheTokenTells) {
    GameClient ann = play("阿青");
    GameClient bo = play("阿丘", 1);
    const Int64 annId = ann.session().role().id;
    const Int64 boId = bo.session().role().id;
    // The bond is written into both sessions, each naming the other, so no wedding has to be
    // played. Both sides start at 500 because each is expected to be told the same raised value.
    ann.session().state<Bond>() = Bond{.type = 2, .partner = boId, .intimacy = 500};
    bo.session().state<Bond>() = Bond{.type = 2, .partner = annId, .intimacy = 500};
    give(ann, kRoses, 1);
    ann.send(P30952{.rid = boId, .flower = kRoses, .num = 1});
    const auto raised = static_cast<uint32_t>(500 + config::MarryData.flower.at(kRoses).intimacy);
    EXPECT_EQ(ann.take<U15115>().intimacy, raised);
    EXPECT_EQ(bo.take<U15115>().intimacy, raised);
    bo.send(P30920{.type = 1});
    EXPECT_EQ(bo.take<U30921>().intimacy, raised);
}

TEST_F(ServerTokensAndFlowers, AMadeUpOrWanderingPlayerKeepsItsGiftsAndGivesTheCheapestFlowerBack) {
    restart(8);
    GameClient ann = play("阿青");
    advance(0.1);
    // Stops the test here if nobody wanders, since wanderers()[0] below would read past an empty
    // list.
    ASSERT_FALSE(wanderers().empty());
    const Int64 made = madeUpPlayers(server(), ann.session().role().srvId).front().rid;
    for (const Int64 bot : {made, wanderers()[0]->role().id}) {
        SCOPED_TRACE(bot == made ? "made up" : "wandering");
        give(ann, kRoses, 1);
        ann.send(P30952{.rid = bot, .flower = kRoses, .num = 1});
        const U30953 back = ann.take<U30953>();
        EXPECT_EQ(back.rid, bot);
        EXPECT_EQ(back.flower, static_cast<uint32_t>(kRose));
        ann.send(P30950{.rid = bot});
        // The gift may already have sent a page before the one asked for, so the last is checked.
        // It holds two entries, the gift received and the flower given back, and its charm is that
        // of one kRoses alone.
        const std::vector<U30951> shown = ann.takeAll<U30951>();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().charm, static_cast<uint32_t>(config::MarryData.flower.at(kRoses).charm));
        ASSERT_EQ(shown.back().his.size(), 2u);
        EXPECT_EQ(shown.back().his[0].type, 1) << "the flower it gave back, newest first";
    }
}

}  // namespace
}  // namespace devserver
