// The development server's treasure hunt: which groups a role's level opens, the pools, what a draw takes and gives,
// and the records that it leaves.
#include "data/proto/proto_100.h"
#include "data/proto/proto_311.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

// One of these pays for a single draw in group 1, in place of gold.
constexpr int kRuneKey = 4000601;
// Points are counted like an item: this is the base id both of a prize of points and of the
// balance that the bag reports.
constexpr int kPoints = 26;

class ServerXunBao : public WorldTest {
protected:
    /// What the draw adds to the points: so many a draw, and any prize of points.
    static int64_t pointsOf(const U31103& result, int64_t perDraw) {
        // With 3 points a draw, ten draws make 30; a prize of 5 points among them would make 35.
        int64_t points = perDraw * std::ssize(result.list);
        for (const ItemEntry& prize : result.list) {
            if (prize.base_id == kPoints) points += prize.quantity;
        }
        return points;
    }

    BagFeature& bag() { return server().feature<BagFeature>(); }
    // The role enters first and its level is set afterwards, as the attribute is written through
    // the session. Groups are then judged by this level.
    GameClient player(int64_t level) {
        GameClient client = play("安");
        roles().set(client.session(), "role_lev", level);
        return client;
    }
};

TEST_F(ServerXunBao, TheRolesLevelOpensTheGroupsAndEachOpenGroupShowsSeventeenPrizes) {
    GameClient ann = player(150);
    ann.send(P31100{});
    const U31101 open = ann.take<U31101>();
    ASSERT_EQ(open.list.size(), 2u) << "the third group opens at 160";
    EXPECT_EQ(open.list[1].grp, 2);
    EXPECT_EQ(open.list[1].switch_, 1);

    ann.send(P31108{.group = 2});
    const U31109 pool = ann.take<U31109>();
    ASSERT_EQ(pool.list.size(), 17u);
    for (const U31109::Entry& entry : pool.list) EXPECT_EQ(entry.list.size(), 1u);
    // A group that does not exist gets no pool at all, not an empty one.
    ann.send(P31108{.group = 9});
    EXPECT_TRUE(ann.takeAll<U31109>().empty());
}

TEST_F(ServerXunBao, ADrawTakesTheKeyOrElseTheGoldAndGivesItsPrizesAndPoints) {
    GameClient ann = player(200);
    // One key, and gold one short of ten draws. The single draw could be paid either way, so the
    // unchanged 1349 shows that the key goes first.
    bag().give(ann.session(), {{kRuneKey, 1, 1}});
    roles().set(ann.session(), "assets_gold", 1349);
    const int64_t points = bag().count(ann.session(), kPoints);

    ann.send(P31102{.group = 1, .type = P31102::kOnce});
    const U31103 once = ann.take<U31103>();
    EXPECT_EQ(once.list.size(), 1u);
    EXPECT_EQ(int64_t{once.jifen}, pointsOf(once, 3)) << "the figure counts a prize of points too";
    EXPECT_EQ(bag().count(ann.session(), kRuneKey), 0);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 1349);
    // The points reported are those added to the balance, prizes of points included, so nothing is
    // added on top.
    EXPECT_EQ(bag().count(ann.session(), kPoints), points + int64_t{once.jifen});

    // Ten draws want 1350, one without a key 150; other kinds and closed groups are refused.
    ann.send(P31102{.group = 1, .type = P31102::kTen});
    ann.send(P31102{.group = 1, .type = 3});
    ann.send(P31102{.group = 9, .type = P31102::kOnce});
    EXPECT_TRUE(ann.takeAll<U31103>().empty());
    // Three requests are refused but only two notices come, so one of the refusals is silent.
    EXPECT_EQ(ann.takeAll<U10005>().size(), 2u);
    // Exactly the price, so that the balance ends at 0 and the limit itself is shown to be enough.
    roles().set(ann.session(), "assets_gold", 1350);
    ann.send(P31102{.group = 1, .type = P31102::kTen});
    const U31103 ten = ann.take<U31103>();
    EXPECT_EQ(ten.list.size(), 10u);
    EXPECT_EQ(int64_t{ten.jifen}, pointsOf(ten, 3));
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 0);

    GameClient low = play("白");
    // Ample gold, so that the level is what stops the draw.
    roles().set(low.session(), "assets_gold", 10000);
    roles().set(low.session(), "role_lev", 100);
    low.send(P31102{.group = 1, .type = P31102::kOnce});
    EXPECT_TRUE(low.takeAll<U31103>().empty()) << "below the group's level";
}

TEST_F(ServerXunBao, APrizeOfPointsCountsInThePointsFigureOfItsDraw) {
    GameClient ann = player(200);
    // Prizes are drawn by chance, so the test repeats up to 20 times ten draws and checks the
    // first round that holds a prize of points. The gold is set anew each round because a round
    // spends all of it.
    for (int round = 0; round < 20; ++round) {
        roles().set(ann.session(), "assets_gold", 1350);
        ann.send(P31102{.group = 1, .type = P31102::kTen});
        const U31103 ten = ann.take<U31103>();
        if (std::ranges::none_of(ten.list, [](const ItemEntry& prize) { return prize.base_id == kPoints; })) continue;
        // Ten draws alone give 30, so anything above comes from the prize.
        EXPECT_GT(ten.jifen, 30u);
        EXPECT_EQ(int64_t{ten.jifen}, pointsOf(ten, 3));
        return;
    }
    FAIL() << "no prize of points in 200 draws";
}

TEST_F(ServerXunBao, DrawsAreKeptInTheRolesRecordAndHeadTheGroupsWinnersAfterTheMadeUpOnes) {
    GameClient ann = player(200);
    ann.send(P31104{.group = 1});
    // Taken before any draw, so these winners are not from this test; the count is the base for
    // the comparison below.
    const size_t madeUp = ann.take<U31105>().role.size();
    EXPECT_GT(madeUp, 0u);
    ann.send(P31106{.group = 1});
    EXPECT_TRUE(ann.take<U31107>().list.empty());

    roles().set(ann.session(), "assets_gold", 1350);
    ann.send(P31102{.group = 1, .type = P31102::kTen});
    EXPECT_EQ(ann.take<U31103>().list.size(), 10u);
    ann.send(P31106{.group = 1});
    EXPECT_EQ(ann.take<U31107>().list.size(), 10u);
    ann.send(P31104{.group = 1});
    const U31105 winners = ann.take<U31105>();
    // Ten draws in one request add one winner with ten prizes, while the role's own record above
    // lists ten entries.
    ASSERT_EQ(winners.role.size(), madeUp + 1);
    EXPECT_EQ(winners.role.front().name, ann.session().role().name);
    EXPECT_EQ(winners.role.front().list.size(), 10u);
}

}  // namespace
}  // namespace devserver
