/*
 * Tests how goals are claimed one by one and how a group's award opens once enough of them are
 * claimed. A single role goes through the whole course, so each step builds on the claims before
 * it: level, first day, kills, mount step, then the award. After a restart the list of claims is
 * read again to show that it was kept.
 */
#include "data/cfg/AchievementData.h"
#include "data/cfg/MonData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_166.h"
#include "devserver/features/GrownLines.h"
#include "devserver/fight/FightFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;

// The first group of the shipped table: four of its five goals reach its award.
constexpr uint16_t kAward = 9100;
constexpr uint16_t kLevel120 = 9101;
constexpr uint16_t kFirstDay = 9102;
constexpr uint16_t kKills20 = 9103;
constexpr uint16_t kMountStep2 = 9105;
constexpr uint16_t kNextGroupsLevel = 9201;

using ServerTokenAwakening = WorldTest;

std::vector<uint16_t> tokenAwakenFeatureIdsOf(const U16601& list) {
    std::vector<uint16_t> ids;
    for (const AchievementId& entry : list.achieved) ids.push_back(entry.id);
    return ids;
}

TEST_F(ServerTokenAwakening, GoalsAreClaimedOnceReachedAndTheAwardOnceEnoughAreClaimed) {
    GameClient ann = play("安");
    ann.takeAll<U10005>();
    // A claim counts as successful when a U16602 comes back. Taking them all clears the queue, so
    // one claim's answer cannot pass for the next one's.
    const auto claim = [&](uint16_t id) {
        ann.send(P16603{id});
        return !ann.takeAll<U16602>().empty();
    };
    EXPECT_FALSE(claim(kLevel120));
    roles().setLevel(ann.session(), 120);
    // Read after the level is raised and right before the claim, so the difference of 20000 is the
    // claim's reward alone.
    const int64_t copper = roles().get(ann.session(), "assets_copper");
    EXPECT_TRUE(claim(kLevel120));
    EXPECT_EQ(roles().get(ann.session(), "assets_copper"), copper + 20000) << "what the row shows";
    EXPECT_FALSE(claim(kLevel120)) << "once only";
    EXPECT_TRUE(claim(kFirstDay));

    EXPECT_FALSE(claim(kKills20));
    for (int kill = 0; kill < 20; ++kill) {
        // The goal counts kills of any monster, so the first row of the table will do.
        server().feature<FightFeature>().killed(ann.session(), config::MonData.monster.begin()->second);
    }
    EXPECT_TRUE(claim(kKills20));
    // Three goals are claimed and the award asks for four, whatever else is within reach.
    ann.session().state<Lines>().lines[1].step = 2;
    EXPECT_FALSE(claim(kAward));
    EXPECT_GE(ann.takeAll<U10005>().size(), 1u);
    EXPECT_TRUE(claim(kMountStep2));
    EXPECT_TRUE(claim(kAward));
    // A goal of the next group counts on its own.
    roles().setLevel(ann.session(), 200);
    EXPECT_TRUE(claim(kNextGroupsLevel));

    restart();
    GameClient again = play("安");
    again.send(P16600{});
    // The list keeps the order of claiming, not of ids: the award 9100 comes after 9105.
    EXPECT_THAT(tokenAwakenFeatureIdsOf(again.take<U16601>()),
                ElementsAre(kLevel120, kFirstDay, kKills20, kMountStep2, kAward, kNextGroupsLevel));
}

}  // namespace
}  // namespace devserver
