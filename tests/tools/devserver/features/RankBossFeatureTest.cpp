#include "data/cfg/LevBossData.h"
#include "data/proto/proto_204.h"
#include "devserver/world/Land.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kRankToken = 4000101;
constexpr int kRankBossMap = 1104;
constexpr int kStepOneLevel = 150;

class RankBosses : public BossTest {
protected:
    /// A role of the first step with a token, in the lair of the boss it challenged, its scene started.
    GameClient challenger(const std::string& name, uint32_t boss) {
        GameClient client = at(name, kStepOneLevel);
        bag().give(client.session(), {{kRankToken, 1, 1}});
        into(client, P20402{.base_id = boss});
        return client;
    }
    RankBossState stateOf(GameClient& client, uint32_t boss) {
        client.takeAll<U20401>();
        client.send(P20400{});
        const U20401 list = client.take<U20401>();
        return *std::ranges::find(list.boss_list, boss, &RankBossState::boss_id);
    }
};

TEST_F(RankBosses, AChallengeTakesTheStepAndATokenAndTheTokenComesOnceADay) {
    GameClient ann = enter("安");
    ann.send(P20402{.base_id = 1});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap) << "no token";

    ann.send(P20408{});
    EXPECT_EQ(ann.take<U20401>().token, U20401::kClaimed);
    EXPECT_EQ(bag().count(ann.session(), kRankToken), 1);
    ann.send(P20408{});
    EXPECT_TRUE(ann.takeAll<U20401>().empty()) << "once a day";

    ann.send(P20402{.base_id = 4});  // step 2, above the role
    ann.send(P20402{.base_id = 99});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap);
    EXPECT_EQ(bag().count(ann.session(), kRankToken), 1);
    roles().setLevel(ann.session(), kStepOneLevel);
    ann.send(P20402{.base_id = 1});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kRankBossMap);
    EXPECT_EQ(bag().count(ann.session(), kRankToken), 0);
    ann.send(P13014{});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap);

    // The next server day brings another.
    skip(24 * 3600);
    ann.send(P20400{});
    EXPECT_EQ(ann.takeAll<U20401>().back().token, 0);
    ann.send(P20408{});
    EXPECT_EQ(ann.takeAll<U20401>().back().token, U20401::kClaimed);
    EXPECT_EQ(bag().count(ann.session(), kRankToken), 1);
}

TEST_F(RankBosses, TheListTellsEachBossesFightAndItsFallClosesTheSceneOfThoseWhoCameForIt) {
    GameClient ann = challenger("安", 1);
    const RankBossState standing = stateOf(ann, 1);
    EXPECT_EQ(standing.reborn_ts, 0u);
    EXPECT_EQ(standing.fire_num, 1);
    EXPECT_GT(standing.hp, 0u);
    EXPECT_EQ(standing.hp, standing.max_hp);
    EXPECT_EQ(standing.killer, "");
    EXPECT_EQ(stateOf(ann, 2).fire_num, 0) << "no one came for the other bosses";

    // Each boss has a lair of its own on the map, and its challenger comes down beside it.
    GameClient bo = challenger("波", 2);
    BossFight& fight = *fights().find(kRankBossMap, 1);
    const BossFight& other = *fights().find(kRankBossMap, 2);
    const Land& lair = world().land(kRankBossMap);
    EXPECT_TRUE(lair.isWalkable(fight.spec.at) && lair.isWalkable(other.spec.at));
    EXPECT_GT(fight.spec.at.distance(other.spec.at), 100) << "apart";
    EXPECT_LT(world().positionOf(bo.session()).distance(other.spec.at), 200);

    // Someone who is on the lair for another boss stays when this one falls.
    auto& creatures = world().land(kRankBossMap).creatures();
    std::ranges::find(creatures, fight.creatureId, &Creature::id)->hp = 1;
    ann.send(P14000{.skill_id = kFirstStroke, .targets = {{fight.creatureId}}});
    advance(0.5);
    ASSERT_FALSE(fight.isAlive());
    const U13050 closing = ann.takeAll<U13050>().back();
    EXPECT_EQ(closing.type, U13050::kSceneCloses);
    // Counted from the fall, which was within the last half second.
    EXPECT_NEAR(closing.sec, server().now() + config::LevBossData.DATA0.delay_clear.value, 1);
    EXPECT_TRUE(bo.takeAll<U13050>().empty());

    const RankBossState fallen = stateOf(ann, 1);
    EXPECT_EQ(fallen.reborn_ts, fight.respawnsAt);
    // The table's interval is in minutes, as the lobby shows it.
    const int reborn = config::LevBossData.DATA1.at(1).reborn;
    EXPECT_NEAR(fallen.reborn_ts, server().now() + reborn * 60, 1);
    EXPECT_EQ(fallen.hp, 0u);
    EXPECT_EQ(fallen.killer, "安");
    ann.send(P20402{.base_id = 1});
    advance(config::LevBossData.DATA0.delay_clear.value + 0.5);
    EXPECT_EQ(mapOf(ann), kFieldMap);
    EXPECT_EQ(mapOf(bo), kRankBossMap);

    advance(reborn * 60 - 5);
    EXPECT_GT(stateOf(ann, 1).reborn_ts, 0u) << "still away";
    advance(5);
    const RankBossState back = stateOf(ann, 1);
    EXPECT_EQ(back.reborn_ts, 0u);
    EXPECT_EQ(back.hp, back.max_hp);
    EXPECT_EQ(back.killer, "安");
}

// The bosses share the map, and each stands for its own challengers only, also once it has fallen and come back: the
// automatic battle of one who came for another would take it.
TEST_F(RankBosses, ABossThatFellAndCameBackIsStillSeenOnlyByThoseWhoCameForIt) {
    GameClient ann = challenger("安", 1);
    const BossFight& fight = *fights().find(kRankBossMap, 1);
    auto& creatures = world().land(kRankBossMap).creatures();
    std::ranges::find(creatures, fight.creatureId, &Creature::id)->hp = 1;
    ann.send(P14000{.skill_id = kFirstStroke, .targets = {{fight.creatureId}}});
    advance(0.5);
    ASSERT_FALSE(fight.isAlive());
    const auto isShown = [&](GameClient& client) {
        bool shown = false;
        for (const U13027& come : client.takeAll<U13027>()) {
            for (const MonsterInfo& monster : come.mon_list) shown = shown || monster.id == fight.creatureId;
        }
        return shown;
    };

    GameClient bo = challenger("波", 2);
    advance(config::LevBossData.DATA1.at(1).reborn * 60 + 1.0);
    ASSERT_TRUE(fight.isAlive());
    ASSERT_EQ(mapOf(bo), kRankBossMap);
    EXPECT_FALSE(isShown(bo));

    bag().give(ann.session(), {{kRankToken, 1, 1}});
    into(ann, P20402{.base_id = 1});
    EXPECT_TRUE(isShown(ann)) << "one who comes for it again sees it";
    EXPECT_FALSE(isShown(bo));
}

}  // namespace
}  // namespace devserver
