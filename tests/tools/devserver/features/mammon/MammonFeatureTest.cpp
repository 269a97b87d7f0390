/*
 * Runs the event on its own map from entry to final prize: the boss and its damage ranking, the
 * boys who appear after its death and pay copper when hit, and the kill tasks. A test starts the
 * activity by command or moves the clock into its hours, enters by packet, and then strikes
 * creatures on the server and reads what the client was told. Packets are cleared before the step
 * under test, so that what is taken afterwards comes from that step. One test restarts the server
 * twice to check that kills, damage and paid tasks are kept.
 */
#include <algorithm>

#include "data/cfg/MammonData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_303.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kEventMap = 1800;
constexpr int kBoy = 36001;
constexpr int kCopper = 20;
constexpr int kEventSeconds = 30 * 60;

class ServerMammon : public BossTest {
protected:
    void SetUp() override { restart(0, false, true); }

    void startActivity(GameClient& client) {
        // The command is answered with U10103, which is taken out here; the short advance lets the
        // server act on the start before a test tries to enter.
        client.send(P10102{.cmd = "act 2"});
        client.take<U10103>();
        advance(0.1);
    }
    /// A role of the event's level in the event's map, the activity running.
    GameClient inside(const std::string& name) {
        GameClient client = at(name, 120);
        // The activity has to run before the entry is asked for, since outside of it the player
        // stays on the field map.
        startActivity(client);
        into(client, P30301{.type = P30301::kEnter});
        return client;
    }
    // The fight is looked up anew at each call, which matters after a restart. It must exist
    // already, as the result is used unchecked.
    BossFight& boss() { return *fights().find(kEventMap, 1); }
    // Gives ids and not pointers, so callers look the creature up again when they need it.
    // Creatures that are not present, such as boys yet to appear, are left out.
    std::vector<Int64> standing(int monsterId) {
        std::vector<Int64> ids;
        for (const Creature& creature : world().land(kEventMap).creatures())
            if (creature.isPresent() && creature.row->id == monsterId) ids.push_back(creature.id);
        return ids;
    }
    int64_t copper(GameClient& client) { return bag().count(client.session(), kCopper); }
};

TEST_F(ServerMammon, TheWayInNeedsTheRunningEventAndItsLevelAndTheWayOutLeadsBack) {
    GameClient ann = at("安", 120);
    into(ann, P30301{.type = P30301::kEnter});
    EXPECT_EQ(mapOf(ann), kFieldMap) << "the event does not run at noon";

    startActivity(ann);
    // Level 100 is one short of the needed 101, so the limit itself is tested.
    GameClient bo = at("波", 100);
    into(bo, P30301{.type = P30301::kEnter});
    EXPECT_EQ(mapOf(bo), kFieldMap) << "level 101 needed";

    ann.takeAll<U30308>();
    into(ann, P30301{.type = P30301::kEnter});
    ASSERT_EQ(mapOf(ann), kEventMap);
    const std::vector<U30308> health = ann.takeAll<U30308>();
    ASSERT_FALSE(health.empty()) << "the boss's health is told on arrival";
    // Health is told in parts of ten thousand: 10000 is full and 0 is dead.
    EXPECT_EQ(health.back().blood, 10000);
    const std::vector<U30310> tasks = ann.takeAll<U30310>();
    EXPECT_EQ(tasks.size(), config::MammonData.task.size()) << "every kill task is told, so that its row is drawn";
    EXPECT_TRUE(std::ranges::all_of(tasks, [](const U30310& task) { return task.num == 0; }));

    into(ann, P30301{.type = P30301::kLeave});
    EXPECT_EQ(mapOf(ann), kFieldMap);
}

TEST_F(ServerMammon, ABoysPlaceIsToldOnceInItsRest) {
    GameClient ann = inside("安");
    ann.send(P30311{});
    ann.send(P30311{});
    advance(0.1);
    EXPECT_EQ(ann.takeAll<U30312>().size(), 1u);
    // The rest is skipped in full, after which the same request gets an answer again; the second
    // request above got none.
    skip(config::MammonData.mammon.sancai_pos_cd.value);
    ann.send(P30311{});
    advance(0.1);
    EXPECT_EQ(ann.takeAll<U30312>().size(), 1u);
}

TEST_F(ServerMammon, TheBossesDeathBringsBoysWhoseHitsPayCopperAndTheEndTellsTheStay) {
    GameClient ann = inside("安");
    // A small hit that leaves the boss alive, so that the ranking can be read during the fight.
    strike(ann, boss().creatureId, 1000);
    advance(1.1);
    ann.send(P30302{});
    advance(0.1);
    const U30303 ranking = ann.take<U30303>();
    ASSERT_EQ(ranking.hurt.size(), 1u);
    // The value is a share in parts of ten thousand and not the damage of 1000 that was dealt.
    EXPECT_EQ(ranking.hurt[0].value, 10000) << "all the damage is hers";

    strike(ann, boss().creatureId, 1'000'000'000);
    advance(1.1);
    const std::vector<U30308> down = ann.takeAll<U30308>();
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(down.back().blood, 0);
    EXPECT_GT(down.back().time, server().now()) << "he comes back within the event";
    ASSERT_FALSE(ann.takeAll<U30305>().empty()) << "the boys are announced";
    EXPECT_EQ(ann.take<U30307>().num, 4) << "with their number";
    // The boys are announced first and appear after the warning time, so none stands on the map
    // yet.
    EXPECT_TRUE(standing(kBoy).empty());

    skip(config::MammonData.mammon.sancai_warn.value + 1);
    const std::vector<Int64> boys = standing(kBoy);
    EXPECT_EQ(boys.size(), 4u);
    EXPECT_FALSE(ann.takeAll<U30306>().empty());

    ann.takeAll<U30314>();
    const int64_t before = copper(ann);
    // The player is put where the boy stands before striking him.
    world().place(ann.session(), world().land(kEventMap).find(boys.front())->position);
    strike(ann, boys.front(), 1);
    advance(0.1);
    // The pay is random, so just the lower end of its range is checked.
    EXPECT_GE(copper(ann) - before, config::MammonData.mammon.sudhana_rand.value.at(0));
    const std::vector<U30314> coppers = ann.takeAll<U30314>();
    ASSERT_EQ(coppers.size(), 1u) << "told once for the hit";
    // The packet carries the new total and not the gain: with 500 owned and 30 gained it would say
    // 530.
    EXPECT_EQ(coppers.back().num, copper(ann)) << "her copper as it now stands";
    EXPECT_EQ(ann.take<U30304>().name, "安");

    skip(kEventSeconds);
    advance(1.1);
    const U30309 result = ann.take<U30309>();
    ASSERT_FALSE(result.hurt.empty());
    // In the final result the entries of hurt are prize items, so the id is compared with copper's
    // item id.
    EXPECT_EQ(result.hurt.front().id, static_cast<uint32_t>(kCopper));
}

TEST_F(ServerMammon, KillsOfATasksMonsterAreCountedAndPaidAtTheGoal) {
    GameClient ann = inside("安");
    // The table counts from 0 and the packet from 1, so the task at index 1 is told as id 2.
    const config::MammonTask& task = config::MammonData.task.at(1);
    std::vector<Int64> monsters = standing(task.mon_id);
    ASSERT_FALSE(monsters.empty()) << "the second yard holds the second task's monsters";
    world().place(ann.session(), world().land(kEventMap).find(monsters.front())->position);
    ann.takeAll<U30310>();
    strike(ann, monsters.front(), 1'000'000'000);
    advance(0.1);
    const U30310 kills = ann.take<U30310>();
    EXPECT_EQ(kills.id, 2);
    EXPECT_EQ(kills.num, 1);
}

// A restart while the event runs takes up each role's kills and the damage on the god: a task's goal is paid once,
// and the top damage dealer's prize at the end stands.
TEST_F(ServerMammon, TheKillsOfTheTasksAndTheDamageOnTheGodOutlastARestart) {
    // Two kills make the goal, so one falls before the first restart and one after it, and the
    // goal is met just if the first was kept.
    constexpr int kGoal = 2;
    config::edit(config::MammonData).task.at(1).num = kGoal;
    const config::MammonTask& task = config::MammonData.task.at(1);
    // From noon this leads to 15:01. The event then runs by the clock, so it is on again after a
    // restart without the command.
    skip(3 * 3600 + 60);  // into the event's hours of the day, from noon
    const auto comeIn = [&] {
        GameClient client = at("安", 120);
        advance(0.1);
        into(client, P30301{.type = P30301::kEnter});
        EXPECT_EQ(mapOf(client), kEventMap);
        return client;
    };
    // Kills one monster of the task and leaves its U30310, if one comes, for the caller to read.
    // The list is made anew each time, because ids from before a kill or a restart may no longer
    // stand for a living monster.
    const auto killOne = [&](GameClient& client) {
        const std::vector<Int64> monsters = standing(task.mon_id);
        ASSERT_FALSE(monsters.empty());
        world().place(client.session(), world().land(kEventMap).find(monsters.front())->position);
        client.takeAll<U30310>();
        strike(client, monsters.front(), 1'000'000'000);
        advance(0.1);
    };
    {
        GameClient ann = comeIn();
        strike(ann, boss().creatureId, 1000);
        killOne(ann);
        EXPECT_EQ(ann.take<U30310>().num, 1);
    }
    restart(0, false, true);
    {
        GameClient ann = comeIn();
        // Checked before she strikes again, so first place can come just from the damage kept over
        // the restart.
        EXPECT_EQ(boss().placeOf(ann.session().role().id), 1) << "her damage on the god";
        const int64_t before = copper(ann);
        killOne(ann);
        EXPECT_EQ(ann.take<U30310>().num, kGoal);
        // At least the task's pay, since the kill itself may bring copper too.
        EXPECT_GE(copper(ann) - before, task.gain.at(0).num) << "paid at the goal";
    }
    restart(0, false, true);
    GameClient ann = comeIn();
    // The third kill goes beyond a goal that was already paid, so no count is sent.
    killOne(ann);
    EXPECT_TRUE(ann.takeAll<U30310>().empty()) << "a task that was paid counts no more";

    ann.takeAll<U30309>();
    skip(kEventSeconds);
    advance(1.1);
    const U30309 result = ann.take<U30309>();
    ASSERT_EQ(result.hurt.size(), 1u);
    // She did not touch the god after either restart, so the prize rests on the damage dealt
    // before the first.
    EXPECT_EQ(result.hurt[0].num, 50000u) << "the first place's prize";
}

TEST_F(ServerMammon, CopperGainedInTheMapByAnyWayIsToldAsItNowStands) {
    GameClient ann = inside("安");
    ann.takeAll<U30314>();
    // A task's pay or a monster's drop, not only a boy's coins.
    bag().give(ann.session(), {{kCopper, 1, 200000}});
    advance(0.1);
    const std::vector<U30314> told = ann.takeAll<U30314>();
    // One gain gives one packet, and it holds the total as in the bag.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.back().num, copper(ann));

    into(ann, P30301{.type = P30301::kLeave});
    // Cleared after leaving, so that a packet found below could come just from the gain made
    // outside the map.
    ann.takeAll<U30314>();
    bag().give(ann.session(), {{kCopper, 1, 200}});
    advance(0.1);
    EXPECT_TRUE(ann.takeAll<U30314>().empty()) << "out of the map no panel shows it";
}

}  // namespace
}  // namespace devserver
