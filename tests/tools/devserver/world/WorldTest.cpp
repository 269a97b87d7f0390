/*
 * Plays the world through game clients: a test enters one or more roles, moves them with `visit`,
 * sends requests, lets time pass with `advance`, and checks the answers or the state of lands and
 * creatures. Messages stay queued at a client until they are taken, so several tests empty a queue
 * just before the step they measure. Two tests send nothing and compare the task tables with the
 * creatures that stand on the lands.
 */
#include "tools/devserver/WorldTest.h"

#include <map>

#include "data/cfg/ExTaskData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/TaskData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_115.h"
#include "data/proto/proto_140.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kWorldSwordSpirit = 10106;
constexpr int kWorldWolfKing = 10107;
constexpr int kSealedSword = 10105;
constexpr int kDoorOf1001 = 10181;
constexpr uint32_t kWorldFirstStroke = 2;

TEST_F(WorldTest, TwoPlayersSeeEachOtherComeWalkMountAndGo) {
    GameClient ann = enter("安");
    GameClient bob = enter("博");
    EXPECT_EQ(ann.take<U13023>().role_list.at(0).name, "博");
    EXPECT_EQ(bob.take<U13023>().role_list.at(0).name, "安");

    bob.send(P13010{1, {{1620, 5820}}});
    bob.send(P11009{.status = 1});
    EXPECT_EQ(ann.take<U13012>().steps.at(0).x, 1620u);
    EXPECT_FALSE(ann.takeAll<U13043>().empty());

    visit(bob, kWorldWolfKing);
    EXPECT_EQ(ann.take<U13024>().role_list.at(0).id, bob.session().role().id);
    // Bob left her sight with his visit, so she has to follow him before his going can be shown to
    // her.
    visit(ann, kWorldWolfKing);
    server().close(bob.session());
    EXPECT_EQ(ann.takeAll<U13022>().size(), 1u);
}

TEST_F(WorldTest, EveryTaskTargetAndEachOfItsReviewSubstitutesStandsOnItsMap) {
    // A Talk target is sought among the map's NPC placements, any other among the land's creatures
    // by their home, so that one that has wandered off still counts.
    const auto isThere = [](Land& land, config::TaskAim aim, int target, engine::Vec2 pos) {
        constexpr float kNear = 400;
        if (aim == config::TaskAim::Talk) {
            const auto* npcs = config::MapData.npc.find(land.id());
            return npcs && std::ranges::any_of(*npcs, [&](const config::NpcPlacement& npc) {
                       return npc.npc_id == target && pos.distance({npc.x, npc.y}) < kNear;
                   });
        }
        return std::ranges::any_of(land.creatures(), [&](const Creature& creature) {
            return creature.row->id == target && creature.home.distance(pos) < kNear;
        });
    };
    // Talk tasks are passed over here, so the Talk branch above serves only the substitutes below.
    // A task without a position is skipped before `at(0)` would throw.
    for (const auto& [id, task] : config::TaskData.DATA1) {
        if (task.aim_pos.empty() ||
            (task.aim_type != config::TaskAim::Kill && task.aim_type != config::TaskAim::Gather))
            continue;
        EXPECT_TRUE(isThere(world().land(task.aim_map), task.aim_type, task.aim_target, task.aim_pos.at(0))) << id;
    }

    std::map<int, Land> reviewed;
    for (const auto& [id, row] : config::ExTaskData.task) {
        // The land is built for the first row of its map only; later rows of that map find the
        // same one.
        Land& land = reviewed.try_emplace(row.map, row.map, true).first->second;
        EXPECT_TRUE(isThere(land, row.type, row.target, row.tpos)) << "substitute " << id;
    }
}

// The role walks to a gather task's point; standing on a gatherable would stack their name plates. A task that wants
// several gathers goes straight on to the next gatherable, so one must stand while the last one grows again.
TEST_F(WorldTest, GatherablesStandBesideTheirTasksPointOneForEachGatherThatATaskWants) {
    for (const auto& [id, task] : config::TaskData.DATA1) {
        if (task.aim_type != config::TaskAim::Gather || task.aim_pos.empty()) continue;
        const engine::Vec2 point = task.aim_pos.at(0);
        std::vector<engine::Vec2> homes;
        for (const Creature& creature : world().land(task.aim_map).creatures()) {
            if (creature.row->id == task.aim_target && creature.home.distance(point) < 300)
                homes.push_back(creature.home);
        }
        // Three are enough however many the task wants: one that wants 5 needs 3 beside its point,
        // one that wants 2 needs 2.
        EXPECT_GE(std::ssize(homes), std::min(task.aim_value, 3)) << id;
        for (const engine::Vec2 home : homes) EXPECT_GE(home.distance(point), 100) << id;
    }
}

TEST_F(WorldTest, ADoorWantsItsLevelAndThePlaceSurvivesARestart) {
    GameClient ann = enter("安");
    const Int64 door = visit(ann, kDoorOf1001).id;
    ann.send(P13000{door});
    EXPECT_EQ(ann.take<U12025>().type, 4);

    // The door is the same and so is the role; only the level differs between the refusal and the
    // passage.
    roles().setLevel(ann.session(), 20);
    ann.send(P13000{door});
    EXPECT_EQ(ann.take<U13001>().map_base_id, 1002u);

    restart();
    EXPECT_EQ(world().landOf(enter("安").session()).id(), 1002);
}

TEST_F(WorldTest, AFlightWithinTheMapShowsEverythingAgainOnce) {
    GameClient ann = enter("安");
    const Step spot = toStep(visit(ann, kWorldSwordSpirit).position);
    // What the visit itself brought into sight is dropped, or it would be counted a second time
    // below.
    ann.takeAll<U13027>();
    ann.takeAll<U13023>();
    ann.send(P12024{1001, spot.x, spot.y});
    EXPECT_EQ(ann.take<U12025>().type, 3);
    // The order to fly out clears the client's scene; one who comes into sight in the air is shown once.
    GameClient bob = enter("博");
    visit(bob, kWorldSwordSpirit);
    ann.send(P12026{});
    advance(0.1);

    std::map<Int64, int> creatures;
    for (const U13027& come : ann.takeAll<U13027>()) {
        for (const MonsterInfo& creature : come.mon_list) ++creatures[creature.id];
    }
    // `all_of` holds for an empty map too, so without this check a flight that shows nothing would
    // pass.
    EXPECT_FALSE(creatures.empty());
    EXPECT_TRUE(std::ranges::all_of(creatures, [](const auto& shown) { return shown.second == 1; }));
    std::vector<Int64> players;
    for (const U13023& come : ann.takeAll<U13023>()) {
        for (const PlayerInfo& player : come.role_list) players.push_back(player.id);
    }
    EXPECT_THAT(players, testing::ElementsAre(bob.session().role().id));
}

TEST_F(WorldTest, GatheringTakesItsTimeAndIsBrokenOffByWalkingAway) {
    GameClient ann = enter("安");
    // A reference to the land's own creature, so `isPresent` below tells its state at that moment,
    // not at the visit.
    const Creature& sword = visit(ann, kSealedSword);
    ann.send(P13000{sword.id});
    EXPECT_EQ(ann.take<U12012>().left, 2);
    visit(ann, kWorldSwordSpirit);
    EXPECT_EQ(ann.take<U12012>().left, 0);
    EXPECT_TRUE(sword.isPresent());

    ann.send(P13000{visit(ann, kSealedSword).id});
    // Just past the 2 seconds that `left` announced.
    advance(2.1);
    EXPECT_FALSE(sword.isPresent());
}

TEST_F(WorldTest, KillsGiveLevelsAndSkillLevelsAndMonstersComeBack) {
    GameClient ann = enter("安");
    EXPECT_FALSE(ann.take<U11500>().skill_list.empty());
    const Creature& spirit = visit(ann, kWorldSwordSpirit);
    // The bounds on kills and casts end the test with a failure where a spirit that never falls,
    // or a level that never rises, would loop for ever.
    for (int kills = 0; ann.session().role().level < 10; ++kills) {
        ASSERT_LT(kills, 30);
        for (int casts = 0; spirit.isPresent(); ++casts) {
            ASSERT_LT(casts, 10);
            ann.send(P14000{.skill_id = kWorldFirstStroke, .targets = {{spirit.id}}});
        }
        EXPECT_EQ(ann.takeAll<U14001>().back().targets.at(0).hp, 0u);
        EXPECT_EQ(ann.take<U13030>().id, spirit.id);
        // The spirit must stand again before the next round: if it were absent, no stroke would be
        // cast and there would be no U14001 whose last target could be read.
        advance(6.1);
    }
    EXPECT_EQ(ann.takeAll<U11502>().at(0).lev, 2);
}

TEST_F(WorldTest, ABossStrikesBackUntilTheRoleDiesAndBothRevivesWork) {
    GameClient ann = enter("安");
    for (const auto type : {P12021::Type::Paid, P12021::Type::Free}) {
        const Creature& boss = visit(ann, kWorldWolfKing);
        const int64_t gold = roles().get(ann.session(), "assets_gold_bind");
        ann.send(P14000{.skill_id = kWorldFirstStroke, .targets = {{boss.id}}});
        advance(40);  // a role far below the task's level falls, if slowly
        EXPECT_EQ(ann.take<U12020>().name, boss.row->name);

        ann.send(P12021{type});
        const U12022 revive = ann.take<U12022>();
        const bool isPaid = type == P12021::Type::Paid;
        // Both checks compare with `isPaid`, so each revive is tested both ways: the paid one
        // leaves the role within 100 of the boss's home and costs gold, the free one does neither.
        EXPECT_EQ(boss.home.distance({revive.x, revive.y}) < 100, isPaid);
        EXPECT_EQ(roles().get(ann.session(), "assets_gold_bind") < gold, isPaid);
    }
}

TEST_F(WorldTest, BotsWanderInSightOfANewRole) {
    restart(5);
    GameClient ann = enter("安");
    advance(10);
    EXPECT_EQ(ann.takeAll<U13023>().at(0).role_list.size(), 5u);
    EXPECT_GE(ann.takeAll<U13012>().size(), 5u);
}

TEST_F(WorldTest, WanderingPlayersCountAsOfEveryPlayersServer) {
    restart(2);
    constexpr uint32_t kNewerServer = kServerId + 7;
    GameClient ann = play("安", 0, kNewerServer);
    ann.send(P13002{});
    advance(10);
    const auto inSight = ann.takeAll<U13023>();
    // The high half of a role's id carries the server above its six low bits, so server s begins
    // at s * 64 and the shift gives s back.
    for (const auto& seen : inSight.at(0).role_list) EXPECT_EQ(seen.id.high >> 6, kServerId);
    ann.send(P12046{});
    const auto merged = ann.take<U12047>();
    EXPECT_EQ(merged.srv, kNewerServer);
    EXPECT_THAT(merged.list, testing::UnorderedElementsAre(testing::Field(&U12047::Server::id, kNewerServer),
                                                           testing::Field(&U12047::Server::id, kServerId)));
}

TEST_F(WorldTest, APlaceSharedOnABossMapTakesAPlayerThereFromTheOpenWorld) {
    constexpr int kWorldBossMap = 1105;
    const engine::Vec2 gate(config::MapData.scene.at(kWorldBossMap).revive);
    // Steps along x from the gate to the first other point where one can walk, so that an arrival
    // at the place cannot be mistaken for one at the gate.
    engine::Vec2 place = gate;
    while (place == gate || !world().land(kWorldBossMap).isWalkable(place)) place.x += 40;
    const auto spotOf = [](const auto& at) { return std::pair{at.x, at.y}; };
    GameClient ann = enter("安");
    // Earlier arrivals and notices are dropped first, so what is returned, and the notice taken
    // after it, answer this request alone.
    const auto askFor = [&](int mapId, engine::Vec2 point) {
        ann.takeAll<U13001>();
        ann.takeAll<U10005>();
        ann.send(P12044{WorldFeature::sceneIdOf(mapId), toStep(point).x, toStep(point).y});
        advance(0.1);
        return ann.takeAll<U13001>();
    };
    EXPECT_TRUE(askFor(1103, gate).empty()) << "a dungeon is no boss map";
    EXPECT_THAT(ann.take<U10005>().msg, testing::HasSubstr("已关闭"));

    auto arrival = askFor(kWorldBossMap, place);
    ASSERT_EQ(arrival.size(), 1u);
    EXPECT_EQ(arrival[0].map_base_id, static_cast<uint32_t>(kWorldBossMap));
    EXPECT_EQ(spotOf(arrival[0]), spotOf(toStep(place)));
    ann.send(P13002{});
    EXPECT_TRUE(askFor(kWorldBossMap, place).empty());
    EXPECT_THAT(ann.take<U10005>().msg, testing::HasSubstr("已在"));

    // With no boss and no way out, a visit ends after a while, and with the game.
    constexpr double kVisitSeconds = 300;
    advance(kVisitSeconds + 1);
    arrival = ann.takeAll<U13001>();
    ASSERT_EQ(arrival.size(), 1u);
    EXPECT_EQ(arrival[0].map_base_id, 1001u);

    GameClient bob = enter("博");
    bob.send(P12044{WorldFeature::sceneIdOf(kWorldBossMap), 0, 0});
    advance(0.1);
    arrival = bob.takeAll<U13001>();
    ASSERT_EQ(arrival.size(), 1u);
    EXPECT_EQ(spotOf(arrival[0]), spotOf(toStep(gate))) << "at the gate when no one can stand at the place";
    // Bob is still on the boss map when the server restarts; unlike the map behind the door, that
    // place is not kept.
    restart();
    EXPECT_EQ(world().landOf(enter("博").session()).id(), 1001);
}

}  // namespace
}  // namespace devserver
