/*
 * Tests the arena through client requests: asking for the standing, drawing rivals, buying
 * attempts, challenging a rank, leaving the scene and claiming the daily reward. Fighters are
 * roles raised to the opening level, and their power is set by hand so that the winner of a fight
 * is known beforehand. A challenge against a better rank takes the role into the arena's map,
 * where it must leave or wait before the next one, while a challenge against a lower rank is
 * decided on the spot. Refusals are recognised by a notice arriving, so each test reads the
 * notices right after the request it judges.
 */
#include <map>

#include <fmt/format.h>

#include "data/proto/proto_100.h"
#include "data/proto/proto_201.h"
#include "data/proto/proto_308.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kArenaMap = 1119;
/// The level at which the arena opens.
constexpr int kArenaLevel = 125;

class ServerArena : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }

    // Many tests call this with the result unused, to have each role ask for its standing in a
    // known order before any rank is challenged.
    static U20101 info(GameClient& client) {
        client.send(P20100{});
        return client.take<U20101>();
    }
    static U20103 rivals(GameClient& client, uint8_t type = 1) {
        client.send(P20102{.type = type});
        return client.take<U20103>();
    }
    // Any notice counts as a refusal, and reading them empties the queue. Ask once per request: a
    // second call without a new request finds nothing and returns false.
    static bool wasRefused(GameClient& client) { return !client.takeAll<U10005>().empty(); }
    int mapOf(GameClient& client) { return world().landOf(client.session()).id(); }
    void power(GameClient& client, int64_t fc) { roles().set(client.session(), "role_fc", fc); }
    /// A client in the world at the arena's level.
    GameClient fighter(const std::string& name) {
        GameClient client = enter(name);
        roles().set(client.session(), "role_lev", kArenaLevel);
        return client;
    }
};

TEST_F(ServerArena, PurchasesArePaidAtTheTablesPricesUpToTen) {
    restart(3);
    GameClient ann = fighter("安");
    const U20101 first = info(ann);
    EXPECT_EQ(first.left_count, 5);
    EXPECT_EQ(first.buy_count, 0);

    // Both currencies are emptied so that whatever a new role starts with cannot pay.
    roles().set(ann.session(), "assets_gold", 0);
    roles().set(ann.session(), "assets_gold_bind", 0);
    ann.send(P20104{});
    EXPECT_TRUE(wasRefused(ann)) << "no gold";
    EXPECT_TRUE(ann.takeAll<U20101>().empty());

    roles().set(ann.session(), "assets_gold_bind", 1000);
    ann.send(P20104{});
    EXPECT_TRUE(wasRefused(ann)) << "the price is asked in gold, which bound gold does not pay";
    roles().set(ann.session(), "assets_gold", 1000);
    for (int i = 0; i < 10; ++i) {
        ann.send(P20104{});
        ASSERT_EQ(ann.take<U20101>().buy_count, i + 1);
    }
    // The ten prices add up to 20 + 40 + 60 + 80 + 600 = 800, which leaves 200 of the 1000 gold.
    // From the fifth purchase on the price stays at 100.
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 1000 - (20 + 40 + 60 + 80 + 6 * 100));
    EXPECT_EQ(roles().get(ann.session(), "assets_gold_bind"), 1000);
    // The 200 gold left would still cover another 100, so it is the limit of ten that refuses
    // here, not the purse.
    ann.send(P20104{});
    EXPECT_TRUE(wasRefused(ann));
    // The 5 attempts of the day plus the 10 bought.
    EXPECT_EQ(info(ann).left_count, 15);
}

TEST_F(ServerArena, AFightAgainstABetterRankTakesTheSceneAndAWinSwapsTheRanks) {
    GameClient ann = fighter("安");
    GameClient bo = fighter("博");
    power(ann, 1000);
    power(bo, 2000);
    // Without made-up rivals the two hold ranks 1 and 2 in the order they came, not by power: ann
    // is first with half of bo's power.
    EXPECT_EQ(info(ann).rank, 1);
    EXPECT_EQ(info(bo).rank, 2);
    const U20103 offered = rivals(bo);
    ASSERT_EQ(offered.list.size(), 1);
    EXPECT_EQ(offered.list[0].name, "安");

    // Bo has 2000 against ann's 1000, so it wins and takes over rank 1.
    bo.send(P20106{.rank = 1});
    const U20107 result = bo.take<U20107>();
    EXPECT_EQ(result.result, 1);
    EXPECT_EQ(result.rank, 1);
    ASSERT_EQ(result.self.size(), 2);
    EXPECT_EQ(result.self[0].name, "博");
    EXPECT_EQ(result.self[1].name, "安");
    EXPECT_GT(result.self[1].hp_max, 0);
    EXPECT_EQ(mapOf(bo), kArenaMap);
    EXPECT_EQ(info(bo).left_count, 4);
    EXPECT_EQ(info(ann).rank, 2);

    // Rank 2 now belongs to ann, so there is an opponent to fight; the fight still being shown is
    // what refuses it.
    bo.send(P20106{.rank = 2});
    EXPECT_TRUE(wasRefused(bo)) << "in the middle of a fight";
    // Leaves the arena's scene. The clock has to move a little before the change of map shows.
    bo.send(P20113{});
    advance(0.1);
    EXPECT_NE(mapOf(bo), kArenaMap);

    // The same fight as the challenged side sees it: ann finds bo's name, a lost result and its
    // own new rank.
    ann.send(P20110{});
    const U20111 lines = ann.take<U20111>();
    ASSERT_EQ(lines.list.size(), 1);
    EXPECT_EQ(lines.list[0].name, "博");
    EXPECT_EQ(lines.list[0].result, 0);
    EXPECT_EQ(lines.list[0].rank, 2) << "the rank it fell to";
    EXPECT_EQ(lines.list[0].type, 2);
}

TEST_F(ServerArena, AStrongerChallengerOfALowerRankFightsWithoutTheScene) {
    GameClient ann = fighter("安");
    GameClient bo = fighter("博");
    power(ann, 3000);
    power(bo, 2000);
    info(ann);
    info(bo);
    // Ann already holds rank 1, so the opponent stands below it and the fight is decided without a
    // change of map.
    ann.send(P20106{.rank = 2});
    const U20107 result = ann.take<U20107>();
    EXPECT_EQ(result.result, 1);
    EXPECT_EQ(result.rank, 1) << "a win against a lower rank moves nothing";
    EXPECT_NE(mapOf(ann), kArenaMap);

    ann.send(P20110{});
    const U20111 lines = ann.take<U20111>();
    ASSERT_EQ(lines.list.size(), 1);
    EXPECT_EQ(lines.list[0].result, 1);
    // The rank is given as 0 when the fight moved nothing, unlike the lost fight in the test
    // above, where it held the new rank.
    EXPECT_EQ(lines.list[0].rank, 0);
}

TEST_F(ServerArena, EachChallengeCountsForTheEventsArenaTasks) {
    // The task gift counts by the task's kind, the points event by its task's id.
    constexpr uint32_t kTaskGift = 101300;
    constexpr uint32_t kPointsEvent = 100800;
    constexpr uint32_t kPointsArenaTask = 16;
    GameClient ann = fighter("安");
    GameClient bo = fighter("博");
    power(ann, 3000);
    info(ann);
    info(bo);
    std::map<uint32_t, uint32_t> counted;
    // Ann stays at rank 1 and fights downwards, so it never enters the scene and can challenge
    // again without leaving first.
    for (int fight = 0; fight < 2; ++fight) {
        ann.send(P20106{.rank = 2});
        for (const U30804& data : ann.takeAll<U30804>()) {
            for (const ActProgress& each : data.list) {
                if ((data.id == kTaskGift && each.type == 13) ||
                    (data.id == kPointsEvent && each.type == kPointsArenaTask))
                    counted[data.id] = each.value;
            }
        }
    }
    EXPECT_EQ(counted, (std::map<uint32_t, uint32_t>{{kPointsEvent, 2}, {kTaskGift, 2}}));
}

TEST_F(ServerArena, ChallengesAreRefusedOutsideTheOfferAndOnceUsedUp) {
    restart(3);
    GameClient ann = fighter("安");
    // Far more power than any rival drawn here needs to be beaten with, so the loop below can
    // insist on winning each fight.
    power(ann, 100'000'000);
    const uint32_t own = info(ann).rank;
    // The top three can be challenged without being drawn as rivals, so the role's own rank has to
    // lie outside them for the refusals to mean anything.
    ASSERT_GT(own, 3);

    ann.send(P20106{.rank = own});
    EXPECT_TRUE(wasRefused(ann)) << "its own rank";
    const U20103 offered = rivals(ann);
    ASSERT_EQ(offered.list.size(), 3);
    // Finds the lowest rank above 3 that was not drawn. With rivals at 4, 5 and 7 it stops at 6;
    // ranks 1 to 3 are skipped because they are open to a challenge anyway.
    uint32_t notOffered = 1;
    while (std::ranges::count(offered.list, notOffered, &ArenaRival::rank) > 0 || notOffered <= 3) ++notOffered;
    ann.send(P20106{.rank = notOffered});
    EXPECT_TRUE(wasRefused(ann)) << "not among its rivals";

    for (int i = 0; i < 5; ++i) {
        // The rivals are asked for again each round, because a win moves the role and the former
        // offer may no longer hold.
        const uint32_t rank = rivals(ann).list.back().rank;
        ann.send(P20106{.rank = rank});
        ASSERT_EQ(ann.take<U20107>().result, 1);
        // Without leaving the scene, the next challenge would be refused as coming in the middle
        // of a fight, and not for want of attempts.
        ann.send(P20113{});
        advance(0.1);
    }
    // The rank comes from a fresh offer, so the five spent attempts are the one thing that stands
    // against this challenge.
    ann.send(P20106{.rank = rivals(ann).list.back().rank});
    EXPECT_TRUE(wasRefused(ann)) << "none left";
    EXPECT_TRUE(ann.takeAll<U20107>().empty());
}

TEST_F(ServerArena, TheTopThreeMayBeChallengedFromRankOneHundredOnly) {
    restart(3);
    GameClient ann = fighter("安");
    // Type 2 asks for the top three rather than for the drawn rivals of type 1.
    const U20103 top = rivals(ann, 2);
    ASSERT_EQ(top.list.size(), 3);
    EXPECT_EQ(top.list[0].rank, 1);
    ann.send(P20106{.rank = 1});
    // The text after << is evaluated only if the check fails, so info sends no request in a
    // passing run.
    EXPECT_FALSE(wasRefused(ann)) << "rank " << info(ann).rank << " is within reach";
    EXPECT_EQ(ann.takeAll<U20107>().size(), 1);
}

TEST_F(ServerArena, TheTopThreeAreRefusedBeyondRankOneHundred) {
    restart(10);
    for (int i = 0; i < 50; ++i) {
        GameClient other = fighter(fmt::format("候补{}", i));
        info(other);
    }
    GameClient ann = fighter("安");
    // Stops the test if the ranks were not filled far enough, since a refusal at rank 100 or
    // better would not be the one meant here.
    ASSERT_GT(info(ann).rank, 100);
    ann.send(P20106{.rank = 1});
    EXPECT_TRUE(wasRefused(ann));
    EXPECT_TRUE(ann.takeAll<U20107>().empty());
    // A refused challenge costs no attempt.
    EXPECT_EQ(info(ann).left_count, 5);
}

TEST_F(ServerArena, EveryRequestIsRefusedBelowTheArenasLevel) {
    GameClient ann = enter("安");
    roles().set(ann.session(), "role_lev", kArenaLevel - 1);
    // Takes any request type. The notices are emptied after each request, so a refusal of one
    // cannot pass for a refusal of the next.
    const auto refused = [&](const auto& request) {
        ann.send(request);
        return wasRefused(ann);
    };
    EXPECT_TRUE(refused(P20100{}));
    EXPECT_TRUE(refused(P20102{.type = 1}));
    EXPECT_TRUE(refused(P20104{}));
    EXPECT_TRUE(refused(P20106{.rank = 1}));
    EXPECT_TRUE(refused(P20110{}));
    EXPECT_TRUE(refused(P20112{}));
    EXPECT_TRUE(refused(P20114{}));
    EXPECT_TRUE(refused(P20115{}));
    // A refusal is a notice alone: none of the usual answers may have been sent along with it.
    EXPECT_TRUE(ann.takeAll<U20101>().empty());
    EXPECT_TRUE(ann.takeAll<U20103>().empty());
    EXPECT_TRUE(ann.takeAll<U20111>().empty());
    EXPECT_TRUE(ann.takeAll<U20116>().empty());

    // The level is an inclusive limit: 124 is refused above, 125 is served.
    roles().set(ann.session(), "role_lev", kArenaLevel);
    EXPECT_EQ(info(ann).left_count, 5);
}

TEST_F(ServerArena, AStayInTheSceneEndsByItselfEvenAfterTheClientDrops) {
    GameClient ann = fighter("安");
    GameClient bo = fighter("博");
    power(ann, 1000);
    power(bo, 2000);
    info(ann);
    info(bo);
    bo.send(P20106{.rank = 1});
    bo.take<U20107>();
    ASSERT_EQ(mapOf(bo), kArenaMap);
    // The checks at 85 and 91 seconds bracket the end of the stay: it must not come before the
    // first and must have come by the second.
    advance(85);
    EXPECT_EQ(mapOf(bo), kArenaMap) << "the replay may still run";
    advance(6);
    EXPECT_NE(mapOf(bo), kArenaMap);

    // After bo's win ann holds rank 2, so this is again a fight against a better rank and takes
    // ann into the scene. Being the weaker one does not matter for that.
    ann.send(P20106{.rank = 1});
    ann.take<U20107>();
    ASSERT_EQ(mapOf(ann), kArenaMap);
    restart();
    // The restart ends the old connection, so the role comes back through a new client and must
    // not be left standing in the arena.
    GameClient back = enter("安");
    EXPECT_NE(mapOf(back), kArenaMap) << "the server started again meanwhile";
}

TEST_F(ServerArena, ARoleWhoseRecordNamesNoMapYetComesInWithoutAMapBeingLookedUp) {
    // The features hear of a new role in no set order, so the arena may hear of it before its record names a map.
    GameClient ann = enter("安");
    // The zero is written before the restart so that the role is loaded with it. Finding it still
    // there at the end shows that the case was really met.
    roles().setQuietly(ann.session(), "map_base_id", 0);
    restart();
    play("安");
    EXPECT_EQ(roles().get(*server().players().front(), "map_base_id"), 0) << "nothing else made the record anew";
}

TEST_F(ServerArena, TheDailyRewardIsClaimedOnceADay) {
    GameClient ann = fighter("安");
    const U20101 first = info(ann);
    EXPECT_EQ(first.daily, 0);
    EXPECT_EQ(first.rank_last, 1);
    const int64_t honour = bag().count(ann.session(), 6);

    ann.send(P20112{});
    EXPECT_EQ(ann.take<U20101>().daily, 1);
    // The claim pays 8000 for the rank held last, which is 1 here.
    EXPECT_EQ(bag().count(ann.session(), 6), honour + 8000);
    ann.send(P20112{});
    EXPECT_TRUE(wasRefused(ann));

    // A whole day in seconds, so the date changes whatever the hour at which the test started.
    skip(86'400);
    EXPECT_EQ(info(ann).daily, 0);
}

TEST_F(ServerArena, RefreshesComeNoOftenerThanEveryFiveSeconds) {
    restart(3);
    GameClient ann = fighter("安");
    info(ann);
    ann.send(P20114{});
    EXPECT_EQ(ann.take<U20103>().type, 1);
    // No time has passed since the first refresh, so the wait of five seconds still applies.
    ann.send(P20114{});
    EXPECT_TRUE(wasRefused(ann));
    advance(5);
    ann.send(P20114{});
    EXPECT_EQ(ann.takeAll<U20103>().size(), 1);
}

TEST_F(ServerArena, AFightEarnsAFreshDrawAtOnce) {
    GameClient ann = fighter("安");
    GameClient bo = fighter("博");
    power(ann, 3000);
    power(bo, 2000);
    info(ann);
    info(bo);
    ann.send(P20114{});
    ASSERT_EQ(ann.takeAll<U20103>().size(), 1);
    // The first draw started the wait. The fight has to lift it, because no time passes before the
    // next refresh is asked for.
    ann.send(P20106{.rank = 2});
    ASSERT_EQ(ann.takeAll<U20107>().size(), 1);
    ASSERT_NE(mapOf(ann), kArenaMap) << "decided at once";
    ann.send(P20100{});
    ann.send(P20114{});
    EXPECT_FALSE(wasRefused(ann));
    EXPECT_EQ(ann.takeAll<U20103>().size(), 1);
}

}  // namespace
}  // namespace devserver
