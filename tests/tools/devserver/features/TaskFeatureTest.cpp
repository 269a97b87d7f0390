/*
 * Tests the main chain, the side tasks and the daily rings by handing tasks in and reading the
 * lists and updates that come back. Progress is made by calling the travel and fight features
 * directly, as if a gathering or a kill had just ended, so no map or battle is needed. Taken
 * packets leave the queue, which lets an empty takeAll prove that a request was refused. Expected
 * values come partly from the shipped task and monster tables, so a change there can fail these
 * tests.
 */
#include <map>

#include "data/cfg/MonData.h"
#include "data/cfg/TaskData.h"
#include "data/proto/proto_150.h"
#include "data/proto/proto_308.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/TravelFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;

using ServerTasks = WorldTest;

std::vector<uint32_t> heldIds(const U15002& list) {
    std::vector<uint32_t> ids;
    for (const TaskProgress& task : list.task_list) ids.push_back(task.id);
    return ids;
}

TEST_F(ServerTasks, TheChainStartsAtItsFirstTaskAndGoesOnWithEachHandIn) {
    GameClient ann = play("安");
    ann.send(P15001{});
    // ElementsAre wants exactly this one task, so a side task held at the start would fail here
    // too.
    EXPECT_THAT(heldIds(ann.take<U15002>()), ElementsAre(10001));

    // Read before the hand-in, because the reward itself raises the level.
    const int64_t level = roles().get(ann.session(), "role_lev");
    ann.send(P15007{10001});
    EXPECT_EQ(ann.take<U15008>().task_id, 10001u);
    EXPECT_EQ(ann.take<U15012>().task_id, 10001u);
    EXPECT_EQ(ann.take<U15011>().id, 10002u);
    EXPECT_GT(roles().get(ann.session(), "role_lev"), level) << "the reward carries the role to the next task's level";

    ann.send(P15007{10002});  // nothing gathered yet
    EXPECT_TRUE(ann.takeAll<U15008>().empty());
    server().feature<TravelFeature>().gathered(ann.session(), config::MonData.monster.at(10105));
    // One gathering meets the goal, so the second one below must send no progress at all.
    EXPECT_EQ(ann.take<U15000>().value, 1u);
    server().feature<TravelFeature>().gathered(ann.session(), config::MonData.monster.at(10105));
    EXPECT_TRUE(ann.takeAll<U15000>().empty()) << "the count stops at the goal";
    ann.send(P15007{10002});
    EXPECT_EQ(ann.take<U15008>().task_id, 10002u);

    ann.send(P15003{});
    const U15004 finished = ann.take<U15004>();
    ASSERT_EQ(finished.task.size(), 2u);
    // Finished tasks are listed in the order they were handed in here: 10001 at index 0, 10002 at
    // index 1.
    EXPECT_EQ(finished.task[1].id, 10002u);
    ann.send(P15007{10001});  // finished already
    EXPECT_TRUE(ann.takeAll<U15008>().empty());
}

TEST_F(ServerTasks, AVeteranHoldsTheLastMainTaskWithTheChainBeforeItAndTheSideTasksDone) {
    restart(0, true);
    GameClient ann = play("安");
    ann.send(P15001{});
    const auto held = heldIds(ann.take<U15002>());
    const auto last = std::ranges::find_if(held, [](uint32_t id) {
        const config::TaskRow& task = config::TaskData.DATA1.at(static_cast<int>(id));
        return task.type == config::TaskType::Main;
    });
    // Stops the test before the iterator is dereferenced, in case no main task is held.
    ASSERT_NE(last, held.end());
    const config::TaskRow& task = config::TaskData.DATA1.at(static_cast<int>(*last));
    // A next_id of 0 marks the end of the chain.
    EXPECT_EQ(task.next_id, 0);

    ann.send(P15003{});
    std::vector<uint32_t> finished;
    for (const auto& done : ann.take<U15004>().task) finished.push_back(done.id);
    EXPECT_THAT(finished, testing::Contains(10001u));
    EXPECT_THAT(finished, testing::Contains(static_cast<uint32_t>(task.prev_id)));
    EXPECT_THAT(finished, testing::Not(testing::Contains(*last)));

    // Nor does it hold the side tasks of the first maps.
    for (const auto& [id, row] : config::TaskData.DATA1) {
        if (row.type != config::TaskType::Branch) continue;
        EXPECT_THAT(held, testing::Not(testing::Contains(static_cast<uint32_t>(id))));
        EXPECT_THAT(finished, testing::Contains(static_cast<uint32_t>(id)));
    }
}

TEST_F(ServerTasks, RingsComeWithTheLevelCountTheirRoundAndSellQuickCompletion) {
    GameClient ann = play("安");
    roles().setLevel(ann.session(), 61);
    std::vector<uint32_t> added;
    for (const U15011& task : ann.takeAll<U15011>()) added.push_back(task.id);
    EXPECT_THAT(added, testing::Contains(30001u));
    EXPECT_THAT(added, testing::Not(testing::Contains(30011u))) << "one ring task at a time";

    // Ten kills are enough to meet the goal of 30001, so the hand-in that follows is accepted and
    // counts as round 1.
    for (int kill = 0; kill < 10; ++kill) {
        server().feature<FightFeature>().killed(ann.session(), config::MonData.monster.at(10203));
    }
    ann.send(P15007{30001});
    EXPECT_EQ(ann.take<U15022>().num, 1);
    EXPECT_EQ(ann.take<U15011>().id, 30011u);

    // The price of one ring is 5: with 6 gold the request for the rest of the day is refused and
    // takes nothing, then a single ring goes through and leaves 1.
    roles().set(ann.session(), "assets_gold", 6);
    ann.send(P15021{.type = 3, .num = 1});  // the rest of the day costs more
    EXPECT_TRUE(ann.takeAll<U15022>().empty());
    ann.send(P15021{.type = 3, .num = 0});
    EXPECT_EQ(ann.take<U15022>().num, 2);
    EXPECT_EQ(ann.take<U15011>().id, 30012u);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold"), 1);

    // The list that a login asks for comes after the day's counts, which it draws as it arrives.
    ann.send(P15001{});
    std::vector<uint16_t> order = ann.waiting();
    // Other packets may wait in the same queue, so only the two kinds whose order matters are
    // kept.
    std::erase_if(order, [](uint16_t id) { return id != U15022::kName.id && id != U15002::kName.id; });
    EXPECT_THAT(order, ElementsAre(U15022::kName.id, U15002::kName.id));
    ann.takeAll<U15022>();
    ann.takeAll<U15002>();

    // The rings of the day count again from the server's midnight, which is 16:00 in UTC.
    roles().set(ann.session(), "assets_gold", 100);
    // Two rounds are already counted, so without the new day this purchase would report 3 rather
    // than 1.
    skip(12 * 3600 + 60);
    ann.send(P15021{.type = 3, .num = 0});
    EXPECT_EQ(ann.take<U15022>().num, 1);
}

TEST_F(ServerTasks, EachDailyRingDoneCountsForTheEventsRingTasks) {
    // The task gift counts by the task's kind, the points event by its task's id.
    constexpr uint32_t kTaskGift = 101300;
    constexpr uint32_t kPointsEvent = 100800;
    constexpr uint32_t kRingKind = 11;
    constexpr uint32_t kPointsRingTask = 15;
    GameClient ann = play("安");
    roles().setLevel(ann.session(), 61);
    for (int kill = 0; kill < 10; ++kill) {
        server().feature<FightFeature>().killed(ann.session(), config::MonData.monster.at(10203));
    }
    ann.send(P15007{30001});
    // Exactly the price of one ring, so the purchase below can succeed once.
    roles().set(ann.session(), "assets_gold", 5);
    ann.send(P15021{.type = 3, .num = 0});  // a ring bought done counts as one done
    // Reports are walked in order of arrival and a later value overwrites an earlier one, so the
    // map ends with the newest count of each event.
    std::map<uint32_t, uint32_t> counted;
    for (const U30804& data : ann.takeAll<U30804>()) {
        for (const ActProgress& each : data.list) {
            if ((data.id == kTaskGift && each.type == kRingKind) ||
                (data.id == kPointsEvent && each.type == kPointsRingTask))
                counted[data.id] = each.value;
        }
    }
    // One ring handed in and one bought make 2. Comparing the whole map also fails the test if
    // either event never reported.
    EXPECT_EQ(counted, (std::map<uint32_t, uint32_t>{{kPointsEvent, 2}, {kTaskGift, 2}}));
}

}  // namespace
}  // namespace devserver
