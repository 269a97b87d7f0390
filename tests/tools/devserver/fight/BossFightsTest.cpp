/*
 * Runs shared boss fights from the first blow to the respawn: a boss is stood on a map under a
 * key, fighters enter and strike it, and the health, ranking, owner and drops are read from
 * messages and from the fight itself. Time passes only through advance(), so a blow or a timer
 * shows its effect after the next one. Some tests restart the server to see what is stored; a boss
 * must then be stood again under its map and key to take up its earlier state.
 */
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kBossMap = 1104;
constexpr int kBossMonster = 40001;
// The boss's key on its map. Together with the map it finds a fight again, also after a restart.
constexpr uint32_t kFid = 7;
constexpr int kDrop = 3000501;
constexpr double kRespawn = 15;
const engine::Vec2 kLair{1740, 980};

class BossFightsTest : public BossTest {
protected:
    // Calling it again while the boss stands gives the same fight back, and after a restart it
    // stands the boss anew. The single drop makes the owner easy to tell: whoever has kDrop in the
    // bag.
    BossFight& standBoss(std::function<void(const BossDeath&)> onDeath = {}) {
        return fights().spawn({.fid = kFid,
                               .monsterId = kBossMonster,
                               .mapId = kBossMap,
                               .at = kLair,
                               .respawnSeconds = kRespawn,
                               .drops = {{kDrop, 1, 1}},
                               .onDeath = std::move(onDeath)});
    }
    /// A fighter of some level on the boss's map, its scene started.
    GameClient fighter(const std::string& name) {
        GameClient client = enter(name);
        roles().setLevel(client.session(), 60);
        // The role is moved to the map before the client reports its scene, and the short advance
        // lets the server act on that before the first blow.
        fights().enter(client.session(), kBossMap, kLair);
        client.send(P13002{});
        advance(0.1);
        return client;
    }
    // Looks the creature up by id at each call, since only the id is kept in the fight. The
    // creature must be on kBossMap.
    Creature& boss(const BossFight& fight) {
        auto& creatures = world().land(kBossMap).creatures();
        return *std::ranges::find(creatures, fight.creatureId, &Creature::id);
    }
    static void hit(GameClient& client, const BossFight& fight) {
        client.send(P14000{.skill_id = kFirstStroke, .targets = {{fight.creatureId}}});
    }
    int mapOf(GameClient& client) { return world().landOf(client.session()).id(); }
};

TEST_F(BossFightsTest, TwoPlayersSeeOneBossWhoseDamageIsRankedOnceASecondWhileItChanges) {
    BossFight& fight = standBoss();
    EXPECT_EQ(&standBoss(), &fight) << "one boss of a key on a map";
    GameClient ann = fighter("安");
    GameClient bo = fighter("波");
    advance(1);
    // Asked for before any blow, so the health must be full.
    EXPECT_EQ(ann.take<U13046>().hp, boss(fight).row->hp_max) << "told once it has come onto the map";
    EXPECT_EQ(ann.take<U13047>().f_id, kFid) << "which names the boss to fight";
    // Clears what bo was told on arrival; the takes below must read the state after the blows.
    bo.takeAll<U13046>();
    bo.takeAll<U13047>();

    // Ann strikes twice with 5000 and bo once with 1000, so the order of the ranking is certain
    // even if single blows vary.
    roles().set(ann.session(), "dmg", 5000);
    roles().set(bo.session(), "dmg", 1000);
    hit(ann, fight);
    hit(bo, fight);
    hit(ann, fight);
    // Just over the one second between two reports, so all three blows are in one.
    advance(1.1);
    const U13046 seenByAnn = ann.take<U13046>();
    const U13046 seenByBo = bo.take<U13046>();
    EXPECT_EQ(seenByAnn.mon_id, fight.creatureId);
    EXPECT_EQ(seenByAnn.boss_id, kFid);
    EXPECT_EQ(seenByAnn.hp, seenByBo.hp);
    EXPECT_EQ(seenByAnn.hp, boss(fight).hp);
    EXPECT_LT(seenByAnn.hp, seenByAnn.hp_max);

    const U13047 ranking = bo.take<U13047>();
    EXPECT_EQ(ann.take<U13047>().list.size(), 2u) << "both see one ranking";
    EXPECT_EQ(ranking.f_id, kFid);
    ASSERT_EQ(ranking.list.size(), 2u);
    EXPECT_EQ(ranking.list[0].name, "安");
    EXPECT_EQ(ranking.list[1].name, "波");
    // Damage is booked as health lost: the two shares add up to exactly what the boss is missing.
    EXPECT_EQ(ranking.list[0].hurt + ranking.list[1].hurt, seenByAnn.hp_max - seenByAnn.hp);
    EXPECT_EQ(ann.take<U13048>().rank, 1);
    const U13048 bosPlace = bo.take<U13048>();
    EXPECT_EQ(bosPlace.rank, 2);
    EXPECT_EQ(bosPlace.hurt, ranking.list[1].hurt);

    advance(3);
    EXPECT_TRUE(ann.takeAll<U13047>().empty()) << "nothing changed";
    EXPECT_TRUE(ann.takeAll<U13046>().empty());
}

TEST_F(BossFightsTest, TheTopDamageDealerOwnsTheBossWhoeverKillsItAndItComesBackOnItsTimer) {
    std::optional<BossDeath> death;
    BossFight& fight = standBoss([&](const BossDeath& each) { death.emplace(each); });
    GameClient ann = fighter("安");
    GameClient bo = fighter("波");
    roles().set(ann.session(), "dmg", 5000);
    roles().set(bo.session(), "dmg", 1000);
    hit(ann, fight);
    // Ann's blow is counted before the health is cut to 1, so her share is large and bo's final
    // blow can add very little. Owner and killer are then two different roles.
    advance(1.1);
    boss(fight).hp = 1;
    hit(bo, fight);
    advance(0.1);

    EXPECT_FALSE(fight.isAlive());
    EXPECT_EQ(bag().count(ann.session(), kDrop), 1);
    EXPECT_EQ(bag().count(bo.session(), kDrop), 0);
    ASSERT_TRUE(death);
    EXPECT_EQ(death->owner, ann.session().role().id);
    EXPECT_EQ(death->killer, bo.session().role().id);
    EXPECT_EQ(death->ranking.at(0).name, "安");
    EXPECT_EQ(fight.lastKiller, "波");
    // Earlier reports are still queued, so the last one is the death.
    EXPECT_EQ(ann.takeAll<U13046>().back().hp, 0u) << "the death is told at once";
    EXPECT_EQ(fight.respawnsAt, server().now() + static_cast<uint32_t>(kRespawn));

    hit(ann, fight);
    // A blow at the dead boss must not shift the timer. About 14 of the 15 seconds have passed
    // here, and the 2 more below go past the end.
    advance(kRespawn - 1);
    EXPECT_FALSE(fight.isAlive()) << "a dead boss cannot be hit";
    advance(2);
    EXPECT_TRUE(fight.isAlive());
    const U13046 back = ann.takeAll<U13046>().back();
    EXPECT_EQ(back.hp, back.hp_max);
    EXPECT_TRUE(fight.damage.empty()) << "a new fight";
}

// A boss that stands again after a restart takes up its health and its damage ranking, so that the top damage dealer
// still owns it; a slain boss's ranking and one of another monster at the same key are not taken up.
TEST_F(BossFightsTest, TheDamageRankingAndHealthOfAStandingBossOutlastARestart) {
    // Declared outside the block because it is compared after the restart; the fight and the
    // clients inside belong to the server that the restart replaces.
    int64_t hpBefore = 0;
    {
        BossFight& fight = standBoss();
        GameClient ann = fighter("安");
        GameClient bo = fighter("波");
        roles().set(ann.session(), "dmg", 5000);
        roles().set(bo.session(), "dmg", 1000);
        hit(ann, fight);
        hit(bo, fight);
        advance(0.1);
        hpBefore = boss(fight).hp;
        ASSERT_LT(hpBefore, boss(fight).row->hp_max);
    }
    restart();
    BossFight& fight = standBoss();
    // The boss is stood with the same key and monster, and so begins with the stored health and
    // not with its full health.
    EXPECT_EQ(boss(fight).hp, hpBefore);
    ASSERT_EQ(fight.ranking().size(), 2u);
    EXPECT_EQ(fight.ranking()[0].name, "安");
    GameClient ann = fighter("安");
    GameClient bo = fighter("波");
    // Ann does not strike after the restart. She can own the boss only through the damage carried
    // over.
    boss(fight).hp = 1;
    roles().set(bo.session(), "dmg", 1000);
    hit(bo, fight);
    advance(0.1);
    EXPECT_EQ(bag().count(ann.session(), kDrop), 1) << "the top damage dealer before the restart owns it";
    EXPECT_EQ(bag().count(bo.session(), kDrop), 0);

    restart();
    EXPECT_TRUE(standBoss().damage.empty()) << "a slain boss's claims went with its death";
    {
        // Puts fresh damage on the boss, so that there is a stored ranking at the key for the next
        // restart to offer.
        GameClient cy = fighter("慈");
        roles().set(cy.session(), "dmg", 1000);
        hit(cy, *fights().find(kBossMap, kFid));
        advance(0.1);
    }
    restart();
    // Same map and key but the next monster id, so the stored ranking does not apply.
    BossFight& other = fights().spawn({.fid = kFid, .monsterId = kBossMonster + 1, .mapId = kBossMap, .at = kLair});
    EXPECT_TRUE(other.damage.empty()) << "another monster at the key";
}

TEST_F(BossFightsTest, TheSceneCountsDownAndLeavingGoesBackToTheFieldPlaceOnlyFromABossMap) {
    GameClient ann = enter("安");
    const engine::Vec2 from = world().positionOf(ann.session());
    // On the field map the request to leave has no effect: the map stays and no scene change is
    // sent.
    ann.send(P13014{});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap);
    EXPECT_TRUE(ann.takeAll<U13001>().empty()) << "no boss scene to leave";

    fights().enter(ann.session(), kBossMap, kLair);
    ann.send(P13002{});
    advance(0.1);
    // The callback runs for the sessions on the map when the 10 seconds are over. The client is
    // told the end as a server time, not as seconds left.
    fights().countDownMap(kBossMap, U13050::kSceneCloses, 10, [&](Session& each) { fights().leave(each); });
    EXPECT_EQ(ann.take<U13050>().sec, server().now() + 10);
    // Still there after 9 seconds, gone after 10.5, and back at the spot where the role stood
    // before it entered.
    advance(9);
    EXPECT_EQ(mapOf(ann), kBossMap);
    advance(1.5);
    EXPECT_EQ(mapOf(ann), kFieldMap);
    EXPECT_EQ(world().positionOf(ann.session()), from);
}

TEST_F(BossFightsTest, TheServersBossRespawnOverridesEachBosssOwn) {
    // The server's 4 seconds win over the 15 that standBoss asks for.
    restart(GameServer::Options{.bossRespawnSeconds = 4});
    BossFight& fight = standBoss();
    GameClient ann = fighter("安");
    boss(fight).hp = 1;
    hit(ann, fight);
    advance(0.1);
    ASSERT_FALSE(fight.isAlive());
    EXPECT_EQ(fight.respawnsAt, server().now() + 4);
    advance(4.5);
    EXPECT_TRUE(fight.isAlive());
}

// A boss's strength is set against a role of its own level: one of its step, or the veteran's, fells it alone in
// about a minute of plain strokes with health to spare, and one a step below falls first.
TEST_F(BossFightsTest, ARoleOfTheBosssStepFellsItAloneAndOneAStepBelowFallsFirst) {
    struct Case {
        int level;
        int monster;
        bool wins;
    };
    uint32_t fid = 100;
    for (const auto& [level, monster, wins] : {
             Case{510, 43107, true},   // the veteran, and the forbidden land's first guard, of level 550
             Case{510, 60051, true},   // the same, and a secret-realm boss of level 580
             Case{301, 32000, true},   // the world boss's first challenger, and its boss of level 360
             Case{450, 43107, false},  // a step below the guard
             Case{480, 60051, false},
         }) {
        // A new key for each case, 101 to 105, so that each gets a boss of its own at full health
        // though all stand on one map.
        const BossFight& fight = fights().spawn({.fid = ++fid, .monsterId = monster, .mapId = kBossMap, .at = kLair});
        GameClient ann = at(fmt::format("第{}", fid), level);
        fights().enter(ann.session(), kBossMap, kLair);
        ann.send(P13002{});
        double seconds = 0;
        // One stroke a second until either side falls, with 600 seconds as the limit, so the
        // counter is also the length of the fight.
        for (; seconds < 600 && fight.isAlive() && roles().get(ann.session(), "hp") > 0; ++seconds) {
            hit(ann, fight);
            advance(1);
        }
        // Boss and role are both checked against the expected outcome, so a fight that only ran
        // out of time fails too.
        EXPECT_EQ(!fight.isAlive(), wins) << level << " against " << monster << " after " << seconds << " s, "
                                          << roles().get(ann.session(), "hp") << " hp left";
        EXPECT_EQ(roles().get(ann.session(), "hp") > 0, wins) << level << " against " << monster;
        if (wins) {
            EXPECT_LT(seconds, 120) << level << " against " << monster;
        }
    }
}

}  // namespace
}  // namespace devserver
