/*
 * Plays timed maps through client messages and checks what they describe, who is let in and when,
 * and how waves and waits follow each other. The fixture puts a client on the valley's map and
 * fells the beasts standing there; the tests move the server's time and read the U30813 states
 * that pile up for each client. Those states stay queued until taken, so a test drops the old ones
 * before it counts new ones.
 */
#include "data/proto/proto_130.h"
#include "data/proto/proto_140.h"
#include "data/proto/proto_308.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint32_t kValley = 100000;
constexpr uint32_t kSnowBoss = 101400;
constexpr uint32_t kTreasure = 100300;
constexpr int kValleyMap = 1400;
constexpr uint32_t kFirstStroke = 2;
constexpr int kValleyLevel = 130;  ///< Where the valley's function opens.

class ServerTimeMaps : public WorldTest {
protected:
    int mapOf(GameClient& client) { return world().landOf(client.session()).id(); }
    GameClient onMap(const std::string& name) {
        GameClient client = enter(name);
        // The level comes first, because entry is refused to a role even one level short of it.
        roles().setLevel(client.session(), kValleyLevel);
        client.send(P30815{.act_id = kValley});
        advance(0.1);
        client.send(P13002{});
        advance(0.1);
        return client;
    }
    /// Strikes down every beast of the wave that stands on the map.
    void clearWave(GameClient& client) {
        for (Creature& each : world().land(kValleyMap).creatures()) {
            if (!each.isPresent()) continue;
            client.send(P13011{toStep(each.position).x, toStep(each.position).y});
            advance(0.1);
            // The beast is changed in the world itself, so that one stroke of any damage fells it
            // whatever its real health.
            each.hp = 1;
            client.send(P14000{.skill_id = kFirstStroke, .targets = {{each.id}}});
            // Each beast takes 0.7 seconds of server time, so a wave of ten would use up 7 seconds
            // of the valley's clock.
            advance(0.6);
        }
    }
};

TEST_F(ServerTimeMaps, TheValleyAndTheSnowBossDescribeTheirMapsAndRewards) {
    GameClient ann = play("安");
    ann.send(P30850{.act_id = kValley});
    const U30852 valley = ann.take<U30852>();
    EXPECT_FALSE(valley.pos_lis.empty());
    EXPECT_FALSE(valley.show_gain.empty());
    const Land& land = world().land(kValleyMap);
    for (const auto& wave : valley.pos_lis) {
        for (const auto& point : wave.pos) EXPECT_TRUE(land.isWalkable({point.x, point.y})) << wave.wave;
    }
    ann.send(P30850{.act_id = kSnowBoss});
    EXPECT_EQ(ann.take<U30857>().show_gain.size(), 3u);
}

TEST_F(ServerTimeMaps, OnlyARunningValleyIsEnteredAndTheLeaveBringsThePlayerBack) {
    GameClient ann = enter("安");
    const int field = mapOf(ann);
    // Two ids belong to other activities and the third is one past the valley's; none of them may
    // move the player.
    for (const uint32_t other : {kTreasure, kSnowBoss, kValley + 1}) {
        ann.send(P30815{.act_id = other});
        advance(0.1);
        EXPECT_EQ(mapOf(ann), field) << other;
    }
    ann.send(P30812{});
    advance(0.1);
    EXPECT_TRUE(ann.takeAll<U30813>().empty()) << "no state off the map";

    // Levels 129 and 130 are tried in turn, so that only the level decides between refusal and
    // entry.
    roles().setLevel(ann.session(), kValleyLevel - 1);
    ann.send(P30815{.act_id = kValley});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), field) << "below the valley's level";
    roles().setLevel(ann.session(), kValleyLevel);
    ann.send(P30815{.act_id = kValley});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kValleyMap);
    ann.send(P30812{});
    advance(0.1);
    const U30813 waiting = ann.take<U30813>();
    EXPECT_EQ(waiting.type, U30813::kWaiting);
    EXPECT_EQ(waiting.wave, 1);

    ann.send(P13014{});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), field);

    skip(8 * 86400.0);  // the valley runs through the first week only
    ann.send(P30815{.act_id = kValley});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), field);
}

TEST_F(ServerTimeMaps, WavesComeOnTheirClockAndEachClearedOneBringsTheWaitForTheNext) {
    GameClient ann = onMap("安");
    GameClient bo = onMap("博");
    // States sent while the two were entering are dropped, so that the counts below cover the next
    // 11 seconds only.
    ann.takeAll<U30813>();
    bo.takeAll<U30813>();
    advance(11);
    std::vector<U30813> states = ann.takeAll<U30813>();
    // The coming of a wave is told twice: first with no monsters counted, then with their number.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].type, U30813::kWaveOn);
    EXPECT_EQ(states[0].mon, 0) << "a wave that has just come";
    EXPECT_GT(states[1].mon, 0);
    EXPECT_EQ(bo.takeAll<U30813>().size(), 2u) << "everyone on the map hears it";

    clearWave(ann);
    const U30813 next = ann.takeAll<U30813>().back();
    EXPECT_EQ(next.type, U30813::kWaiting);
    EXPECT_EQ(next.wave, 2);
    EXPECT_GT(next.time, server().now());

    // Waves 2 to 4 each need 16 seconds to outlast the wait before them; clearing the fourth ends
    // the round instead of starting another wait.
    for (int wave = 2; wave <= 4; ++wave) {
        advance(16);
        clearWave(ann);
    }
    EXPECT_EQ(ann.takeAll<U30813>().back().type, U30813::kFinished);
    advance(61);
    EXPECT_EQ(ann.takeAll<U30813>().back().type, U30813::kWaiting) << "the valley starts again after its rest";
}

}  // namespace
}  // namespace devserver
