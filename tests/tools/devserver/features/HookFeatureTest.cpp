/*
 * Checks the hang feature: kills counted by monster family, rewards claimed at steps of that
 * count, cards that add hang time, and the summary of time spent away. Kills are reported straight
 * to the fight feature, so no fight has to be played. Two tests log in a second time, one after a
 * restart and one after ten minutes away, to see what the login message then tells.
 */
#include "data/cfg/MonData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_305.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/FightFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kCard = 4000009;
constexpr int kVeteranLevel = 510;

using ServerHang = WorldTest;

/// A monster of that hang family.
const config::MonsterRow& monsterOf(int type) {
    // The family follows from the id: 1 + id % 5 gives 1 to 5, so ids 10 and 15 are both of family
    // 1. The first match will do, as the kills are counted by family.
    for (const auto& [id, row] : config::MonData.monster) {
        if (1 + id % 5 == type) return row;
    }
    engine::fail("no monster of family {}", type);
}

TEST_F(ServerHang, KillsCountByFamilyAndAStepIsPaidOnceToARoleThatReachedIt) {
    GameClient ann = play("安");
    const U30501 login = ann.take<U30501>();
    EXPECT_GT(login.time, 0);
    EXPECT_TRUE(login.type_list.empty());

    const config::MonsterRow& fox = monsterOf(1);
    // One kill short of the step at 200, and the level is still that of a new role, so the claim
    // below fails on both counts.
    for (int kill = 0; kill < 199; ++kill) server().feature<FightFeature>().killed(ann.session(), fox);
    EXPECT_EQ(ann.takeAll<U30502>().back().num, 199u);
    ann.send(P30503{.type = 1, .step = 200});
    EXPECT_TRUE(ann.takeAll<U30504>().empty()) << "too low and too few";

    roles().setLevel(ann.session(), kVeteranLevel);
    // This is the 200th kill. It comes after the rise in level, so the claim of step 200 now has
    // both its conditions met.
    server().feature<FightFeature>().killed(ann.session(), fox);
    ann.send(P30503{.type = 1, .step = 100});
    EXPECT_TRUE(ann.takeAll<U30504>().empty()) << "a step of another level range";
    ann.send(P30503{.type = 1, .step = 200});
    const U30504 claimed = ann.take<U30504>();
    ASSERT_EQ(claimed.his.size(), 1u);
    EXPECT_EQ(claimed.his[0].step, 200u);
    // The step is already in the list of claimed ones, so asking again brings no reply.
    ann.send(P30503{.type = 1, .step = 200});
    EXPECT_TRUE(ann.takeAll<U30504>().empty());

    // The count of 200 and the family hunted last have to come back from the saved role.
    restart();
    GameClient again = play("安");
    const U30501 kept = again.take<U30501>();
    ASSERT_EQ(kept.type_list.size(), 1u);
    EXPECT_EQ(kept.type_list[0].num, 200u);
    EXPECT_EQ(kept.last_type, 1);
}

TEST_F(ServerHang, CardsAddTimeOnlyWhileItRunsLow) {
    GameClient ann = play("安");
    const uint16_t start = ann.take<U30501>().time;
    server().feature<BagFeature>().give(ann.session(), {{kCard, 1, 3}});
    // The id is looked up anew for each use. Both returns must have the same type, or the lambda's
    // return type cannot be deduced.
    const auto cardId = [&] {
        for (const ItemEntry& copy : ann.session().state<Belongings>().bag) {
            if (copy.base_id == kCard) return copy.id;
        }
        return 0u;
    };
    ann.send(P16011{.id = cardId(), .quantity = 2, .base_id = kCard});
    // Two cards add 240, so 120 each. With that the time is no longer low: the third card is
    // refused and stays in the bag.
    EXPECT_EQ(ann.take<U30508>().time, start + 240);
    EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), kCard), 1);
    ann.send(P16011{.id = cardId(), .quantity = 1, .base_id = kCard});
    EXPECT_TRUE(ann.takeAll<U30508>().empty());
    EXPECT_EQ(server().feature<BagFeature>().count(ann.session(), kCard), 1);
}

TEST_F(ServerHang, TimeAwayIsHungAndSummedUpAtTheNextLogin) {
    {
        GameClient ann = play("安");
        EXPECT_TRUE(ann.takeAll<U30506>().empty());
        server().close(ann.session());
    }
    // The 600 seconds away are 10 minutes in the summary, and the next login has those 10 minutes
    // less of its 600 left.
    advance(600);
    GameClient again = play("安");
    const U30506 summary = again.take<U30506>();
    EXPECT_EQ(summary.time, 10);
    EXPECT_GT(summary.exp, 0u);
    EXPECT_EQ(again.take<U30501>().time, 600 - 10);
}

}  // namespace
}  // namespace devserver
