/*
 * Plays achievements from the client's side: requests go out through a GameClient, replies are
 * taken from its queue by message type, and ingots are read from the role on the server. One test
 * carries its claim over a restart; the other reports a kill straight to FightFeature and reads
 * the progress pushed for it.
 */
#include "data/cfg/MonData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_166.h"
#include "devserver/fight/FightFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;
using testing::ElementsAre;

constexpr uint16_t kLevel30 = 101;  // 10 points, 100 bound ingots
constexpr uint16_t kLevel100 = 104;
constexpr uint16_t kMountStep4 = 1;  // followed by the client alone
constexpr int kKills = 40;

using ServerAchievements = WorldTest;

std::vector<uint16_t> idsOf(const U16601& list) {
    std::vector<uint16_t> ids;
    for (const AchievementId& entry : list.achieved) ids.push_back(entry.id);
    return ids;
}

TEST_F(ServerAchievements, AClaimIsCheckedPaidOnceAndRemembered) {
    GameClient ann = play("安");
    ann.send(P16604{});
    const U16605 progress = ann.take<U16605>();
    ASSERT_EQ(progress.progress.size(), 2u);
    EXPECT_EQ(progress.progress[1].num, 1u) << "the first day of login";

    // Level 60 lies between the two level achievements, so the same role can claim the one and is
    // refused the other.
    roles().setLevel(ann.session(), 60);
    const int64_t ingots = roles().get(ann.session(), "assets_gold_bind");
    ann.send(P16603{kLevel30});
    EXPECT_EQ(ann.take<U16602>().id, kLevel30);
    EXPECT_EQ(roles().get(ann.session(), "assets_gold_bind"), ingots + 100);
    ann.send(P16603{kLevel30});
    ann.send(P16603{9999});
    EXPECT_TRUE(ann.takeAll<U16602>().empty());

    ann.send(P16603{kLevel100});
    ann.send(P16603{kMountStep4});
    EXPECT_TRUE(ann.takeAll<U16602>().empty());
    // Taking one message type leaves the others queued, so this counts over the four refused
    // claims: only two of them are answered with a U10005.
    EXPECT_EQ(ann.takeAll<U10005>().size(), 2u);

    restart();
    GameClient again = play("安");
    again.send(P16600{});
    EXPECT_THAT(idsOf(again.take<U16601>()), ElementsAre(kLevel30));
}

TEST_F(ServerAchievements, EachKillCountsTowardsTheKillingAchievements) {
    GameClient ann = play("安");
    server().feature<FightFeature>().killed(ann.session(), config::MonData.monster.begin()->second);
    const U16605 progress = ann.take<U16605>();
    // A kill pushes just the entry it changed, while the answer to P16604 above holds two.
    ASSERT_EQ(progress.progress.size(), 1u);
    EXPECT_EQ(progress.progress[0].type, kKills);
    EXPECT_EQ(progress.progress[0].num, 1u);
}

}  // namespace
}  // namespace devserver
