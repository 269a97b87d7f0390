/*
 * Tests the feast scene: a game command starts the activity, roles above its level enter, gather
 * what grows there, lay tables for gold and eat at the tables of others. The scene's creatures are
 * of two sorts, tables and specialties, and the fixture tells them apart by the id of their row.
 * Expected counters come from the feast's table and go down with each use. Since the feast must
 * run before anyone can enter, tests call startFeast and then intoFeast before they touch the
 * scene.
 */
#include "data/cfg/FeastData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_317.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kFeastMap = 2600;
constexpr int kFeastActivity = 18;
constexpr int kTable = 37510;

class ServerCrossFeast : public GmBossTest {
protected:
    void startFeast() {
        ann.send(P10102{.cmd = fmt::format("act {}", kFeastActivity)});
        ann.take<U10103>();
        advance(0.1);
    }
    void intoFeast(GameClient& client) { into(client, P31700{}); }
    /// Gathers the creature, standing on it.
    void gather(GameClient& client, const Creature& creature) {
        world().place(client.session(), creature.position);
        client.send(P13000{.id = creature.id});
        // Gathering takes time, and the wait is long enough for it to finish before the test looks
        // at the result.
        advance(2.5);
    }
    // Returns the tables when asked with true and everything else with false. The pointers lead
    // into the scene's own list, so use them before the scene changes and ask again afterwards.
    std::vector<Creature*> standing(bool tables) {
        std::vector<Creature*> found;
        for (Creature& each : world().land(kFeastMap).creatures()) {
            if (each.isPresent() && (each.row->id == kTable) == tables) found.push_back(&each);
        }
        return found;
    }
    int64_t gold(GameClient& client) { return roles().get(client.session(), "assets_gold"); }

    // Both clients are made while the fixture is constructed, before SetUp runs, so at() has to
    // work by then. Level 450 lies above the 401 that the feast asks for.
    GameClient ann = at("安", 450);
    GameClient bo = at("博", 450);
};

TEST_F(ServerCrossFeast, OnlyARunningFeastIsEnteredAtItsLevelAndItsCountersComeOnArrival) {
    intoFeast(ann);
    EXPECT_NE(mapOf(ann), kFeastMap);
    startFeast();
    // One level short of 401, while the feast is running.
    GameClient novice = at("新", 400);
    intoFeast(novice);
    EXPECT_NE(mapOf(novice), kFeastMap) << "the feast opens at level 401";
    intoFeast(ann);
    ASSERT_EQ(mapOf(ann), kFeastMap);
    EXPECT_EQ(ann.take<U31703>().count, config::FeastData.DATA0.pearl_max.value);
    EXPECT_EQ(ann.take<U31705>().count, config::FeastData.DATA0.banquet_max.value);
    EXPECT_EQ(ann.take<U31706>().count, config::FeastData.DATA0.buy_banquet_max.value);
    EXPECT_EQ(standing(false).size(), static_cast<size_t>(config::FeastData.DATA0.pearl_count.value));
    for (const Creature* specialty : standing(false)) {
        EXPECT_TRUE(world().land(kFeastMap).isWalkable(specialty->position));
    }
    // Just over one interval, after which a guest in the scene has been given experience.
    skip(config::FeastData.DATA0.swim_exp_gap.value + 1);
    EXPECT_GT(ann.takeAll<U31701>().back().exp, 0);

    ann.send(P13014{});
    advance(0.1);
    EXPECT_NE(mapOf(ann), kFeastMap);
}

TEST_F(ServerCrossFeast, HoldingAFeastPaysOnceADayAndLaysATableForEveryone) {
    startFeast();
    intoFeast(ann);
    intoFeast(bo);
    // The third grade costs 499, as the balance further down shows, so 400 is not enough and must
    // stay untouched.
    roles().set(ann.session(), "assets_gold", 400);
    ann.send(P31707{.type = 3});
    advance(0.1);
    EXPECT_TRUE(standing(true).empty()) << "too little gold";
    EXPECT_EQ(gold(ann), 400);

    roles().set(ann.session(), "assets_gold", 1000);
    ann.send(P31707{.type = 9});
    advance(0.1);
    EXPECT_TRUE(standing(true).empty()) << "no such grade";
    ann.send(P31707{.type = 3});
    advance(0.1);
    ASSERT_EQ(standing(true).size(), 1u);
    // 1000 less the price of 499.
    EXPECT_EQ(gold(ann), 501);
    EXPECT_EQ(ann.takeAll<U31706>().back().count, 0);
    const U31709 own = ann.takeAll<U31709>().back();
    EXPECT_EQ(own.rid, ann.session().role().id);
    EXPECT_EQ(own.is_eat, 0);
    EXPECT_EQ(bo.takeAll<U31709>().back().mon_id, own.mon_id) << "the other guest hears of it";

    // The 501 left would pay for another table, so it is the daily count that refuses and the gold
    // must stay as it is.
    ann.send(P31707{.type = 3});
    advance(0.1);
    EXPECT_EQ(standing(true).size(), 1u) << "one feast a day";
    EXPECT_EQ(gold(ann), 501);
}

TEST_F(ServerCrossFeast, EachGuestEatsAtATableOnceAndGathersCountDown) {
    startFeast();
    intoFeast(ann);
    intoFeast(bo);
    roles().set(ann.session(), "assets_gold_bind", 1000);
    ann.send(P31707{.type = 1});
    advance(0.1);
    ASSERT_EQ(standing(true).size(), 1u);
    Creature& table = *standing(true).front();
    // The id is copied because the scene may change while the guest eats; the table is then looked
    // up again by id instead of through the old reference.
    const Int64 tableId = table.id;
    bo.takeAll<U31705>();
    gather(bo, table);
    EXPECT_EQ(bo.takeAll<U31705>().back().count, config::FeastData.DATA0.banquet_max.value - 1);
    EXPECT_EQ(bo.takeAll<U31709>().back().is_eat, 1);
    ASSERT_NE(world().land(kFeastMap).find(tableId), nullptr) << "the table stays for the others";
    gather(bo, *world().land(kFeastMap).find(tableId));
    // A second meal would have sent a new counter, so silence means that nothing was counted.
    EXPECT_TRUE(bo.takeAll<U31705>().empty()) << "a second eat at one table counts nothing";

    const Creature& specialty = *standing(false).front();
    // Counted before gathering: the specialty has to vanish at once and be replaced after
    // pearl_gap seconds.
    const size_t before = standing(false).size();
    gather(ann, specialty);
    EXPECT_EQ(ann.takeAll<U31703>().back().count, config::FeastData.DATA0.pearl_max.value - 1);
    EXPECT_EQ(standing(false).size(), before - 1);
    skip(config::FeastData.DATA0.pearl_gap.value + 1);
    EXPECT_EQ(standing(false).size(), before) << "another comes up";
}

TEST_F(ServerCrossFeast, TheFeastsEndClearsTheSceneAndSendsItsGuestsBack) {
    startFeast();
    intoFeast(ann);
    // Half an hour and one second, 1801 seconds in all, takes the clock past the end.
    skip(30 * 60 + 1);  // the feast's hours
    advance(0.5);
    EXPECT_NE(mapOf(ann), kFeastMap);
    EXPECT_TRUE(standing(false).empty());
}

TEST_F(ServerCrossFeast, ARoleLeftOnTheMapOfAFeastThatNoLongerRunsIsSentToTheField) {
    startFeast();
    intoFeast(ann);
    ASSERT_EQ(mapOf(ann), kFeastMap);
    restart(0, false, true);  // the feast that a game master started ends with the server
    // The role was last saved on the feast's map, and no feast runs now, so it has to be moved
    // away on its return.
    GameClient back = enter("安");
    advance(0.5);
    EXPECT_NE(mapOf(back), kFeastMap);
}

}  // namespace
}  // namespace devserver
