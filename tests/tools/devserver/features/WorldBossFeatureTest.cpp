/*
 * Plays world boss fights through test clients: one client starts the activity with a command,
 * fighters challenge the boss and strike it, and the tests compare the replies with the boss table
 * and the bags. The fixture restarts the server before each test. Its helpers also reach into the
 * server for the running fight and the boss's creature, so a test can set the health directly
 * instead of wearing the boss down. The order matters: the activity has to run before a challenge
 * is accepted, and a fight has to exist before the boss can be looked up or hit.
 */
#include "data/cfg/WorldBossData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_206.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kWorldBossMap = 1105;
constexpr uint32_t kBoss = 1;  // level 301

class ServerWorldBosses : public BossTest {
protected:
    void SetUp() override { restart(0, false, true); }

    static const config::WorldBossRow& row() { return config::WorldBossData.DATA1.at(kBoss); }

    static void startActivity(GameClient& client) {
        client.send(P10102{.cmd = "act 4"});
        client.take<U10103>();
    }
    /// A role of the boss's level that has challenged it and stands in its scene.
    GameClient fighter(const std::string& name) {
        // Level 350 clears the boss's level of 301. The challenge is accepted only while the
        // activity runs, so startActivity has to come first.
        GameClient client = at(name, 350);
        into(client, P20602{.base_id = kBoss});
        return client;
    }
    // The result of find is dereferenced unchecked, so the fight must already exist; the same goes
    // for boss(), which also needs the fight's creature to be in the scene.
    BossFight& fight() { return *fights().find(kWorldBossMap, kBoss); }
    Creature& boss() {
        auto& creatures = world().land(kWorldBossMap).creatures();
        return *std::ranges::find(creatures, fight().creatureId, &Creature::id);
    }
    // This overload sends a real skill request, so the server works out the damage. The one below
    // passes a chosen amount to strike, for tests that depend on who dealt more.
    void hit(GameClient& client) { client.send(P14000{.skill_id = kFirstStroke, .targets = {{fight().creatureId}}}); }
    void hit(GameClient& client, int64_t damage) { strike(client, fight().creatureId, damage); }
    WorldBossState listed(GameClient& client) {
        // Lists received earlier are dropped, so the one read below answers this request and shows
        // the boss as it is now.
        client.takeAll<U20601>();
        client.send(P20600{});
        const U20601 list = client.take<U20601>();
        return *std::ranges::find(list.boss_list, kBoss, &WorldBossState::boss_id);
    }
};

TEST_F(ServerWorldBosses, AChallengeNeedsTheRunningActivityAndTheBosssLevel) {
    GameClient ann = enter("安");
    roles().setLevel(ann.session(), 350);
    ann.send(P20602{.base_id = kBoss});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap) << "the activity does not run at noon";

    startActivity(ann);
    // One level short of 301, with the activity already running, so the level alone keeps the role
    // out.
    roles().setLevel(ann.session(), 300);
    ann.send(P20602{.base_id = kBoss});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap) << "level 301 needed";
    ann.send(P20602{.base_id = 999});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap);

    // Exactly the required level is enough.
    roles().setLevel(ann.session(), 301);
    ann.send(P20602{.base_id = kBoss});
    ann.send(P13002{});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kWorldBossMap);
    const WorldBossState boss = listed(ann);
    EXPECT_GT(boss.max_hp, 0u);
    EXPECT_EQ(boss.hp, boss.max_hp);
    EXPECT_EQ(boss.fire_num, 1);
    EXPECT_EQ(boss.killer, "");
}

TEST_F(ServerWorldBosses, TheTopDamageDealerIsNamedOwnsTheBossAndEveryFighterPaysASealPointForItsRewards) {
    GameClient starter = enter("甲");
    startActivity(starter);
    GameClient ann = fighter("安");
    GameClient bo = fighter("波");
    ann.send(P20605{});
    const int seals = ann.take<U20606>().num;
    ASSERT_GT(seals, 0);
    // The same item may also stand in total_gain, which is why the expected counts further down
    // add up both tables.
    const int rewardItem = row().rank_gain.at(0).base_id;
    const int64_t annHeld = bag().count(ann.session(), rewardItem);
    const int64_t boHeld = bag().count(bo.session(), rewardItem);

    hit(ann, 5000);
    hit(bo, 1000);
    advance(1.1);
    for (GameClient* each : {&ann, &bo}) {
        const U20604 top = each->takeAll<U20604>().back();
        EXPECT_EQ(top.f_id, kBoss);
        EXPECT_EQ(top.name, "安");
        EXPECT_EQ(top.id, ann.session().role().id);
    }

    // With one point of health left, any blow that does harm kills. Bo strikes it, so the killer
    // and the top damage dealer are different roles.
    boss().hp = 1;
    hit(bo);
    advance(0.2);
    EXPECT_FALSE(fight().isAlive());
    // One point is paid by each fighter for the kill, not one for each hit: bo struck twice and
    // still pays one.
    EXPECT_EQ(ann.takeAll<U20606>().back().num, seals - 1);
    EXPECT_EQ(bo.takeAll<U20606>().back().num, seals - 1);
    // Both take the boss's rewards, each the reward of its place, and the top damage dealer the boss's drop.
    const auto sumOf = [](const config::Gains& gains, int item) {
        // Adds up all entries of the item, since a table may list it more than once or not at all.
        // For entries of 5 and 3 of the item and 9 of another, the sum is 8.
        int64_t sum = 0;
        for (const auto& gain : gains) sum += gain.base_id == item ? gain.num : 0;
        return sum;
    };
    EXPECT_EQ(bag().count(ann.session(), rewardItem),
              annHeld + sumOf(row().total_gain, rewardItem) + row().rank_gain.at(0).num);
    EXPECT_EQ(bag().count(bo.session(), rewardItem),
              boHeld + sumOf(row().total_gain, rewardItem) + row().rank_gain.at(1).num);
    // These are plain counts rather than differences, so they rely on neither role having held the
    // drop before.
    EXPECT_EQ(bag().count(ann.session(), row().max_hurt_gain.at(0).base_id), 1);
    EXPECT_EQ(bag().count(bo.session(), row().max_hurt_gain.at(0).base_id), 0);

    const WorldBossState killed = listed(ann);
    EXPECT_EQ(killed.hp, 0u);
    // The killer is whoever struck last, here bo, although ann dealt the most damage and got the
    // drop.
    EXPECT_EQ(killed.killer, "波");
    GameClient late = at("迟", 350);
    late.send(P20602{.base_id = kBoss});
    advance(0.1);
    EXPECT_EQ(mapOf(late), kFieldMap) << "a dead boss cannot be challenged";
}

TEST_F(ServerWorldBosses, WithoutASealPointTheRoleDoesTheBossNoHarm) {
    GameClient starter = enter("甲");
    startActivity(starter);
    GameClient ann = fighter("安");
    roles().set(ann.session(), "dmg", 5000);
    ann.send(P20605{});
    // Each round uses up one point, so the loop runs as many times as the role has points and ends
    // with none left.
    for (int seals = ann.take<U20606>().num; seals > 0; --seals) {
        // Spend them on bosses that fall at the first blow.
        boss().hp = 1;
        hit(ann);
        advance(0.2);
        // A dead boss refuses challenges, so the long wait lets it come back before the role
        // challenges it again for the next round.
        advance(600);
        ann.send(P20602{.base_id = kBoss});
        ann.send(P13002{});
        advance(0.1);
    }
    ann.send(P20605{});
    EXPECT_EQ(ann.takeAll<U20606>().back().num, 0);
    // Kept as the reference for both halves: the blow without a point must leave this value as it
    // is, and the blow after the reset must bring it down.
    const int64_t hp = boss().hp;
    hit(ann);
    advance(0.2);
    EXPECT_EQ(boss().hp, hp);

    // The seal reset item gives a point back for each copy used, and the role harms the boss again.
    const int resetItem = config::WorldBossData.DATA3.reset_item.value;
    bag().give(ann.session(), {{resetItem, 1, 3}});
    const auto& held = ann.session().state<Belongings>().bag;
    // The use request names the bag entry by its own id, not just by item, so the entry given
    // above has to be found first.
    const auto copy = std::ranges::find(held, static_cast<uint32_t>(resetItem), &ItemEntry::base_id);
    ASSERT_NE(copy, held.end());
    ann.send(P16011{.id = copy->id, .quantity = 2, .base_id = static_cast<uint32_t>(resetItem)});
    // Two of the three copies are used, so the points go from 0 to 2 and one copy stays in the
    // bag.
    EXPECT_EQ(ann.takeAll<U20606>().back().num, 2);
    EXPECT_EQ(bag().count(ann.session(), resetItem), 1);
    hit(ann);
    advance(0.2);
    EXPECT_LT(boss().hp, hp);
}

}  // namespace
}  // namespace devserver
