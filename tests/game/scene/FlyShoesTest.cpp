/*
 * Sends the role to distant points with sendFlyShoes and follows each trip to its end. The call
 * answers nullopt while the scene is locked, false when the trip is refused and true when it is
 * under way. On the same map P12024 asks, U12025 orders the flight and P12026 reports the landing;
 * a trip to another map ends with the change of scene. `arrivals` counts the callbacks, one for a
 * finished trip.
 */
#include "data/cfg/MapData.h"
#include "data/proto/proto_120.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"

namespace game {
namespace {

using namespace proto;

class FlyShoes : public support::InGame {
protected:
    static constexpr int kOtherMap = 1002;
    // One unit beyond the 800 that are still walked, so the default target is just far enough to
    // fly to.
    static constexpr Vec2 kFar = kStartPos + Vec2{801, 0};

    void SetUp() override {
        InGame::SetUp();
        setAttr("tequan", 1);
    }

    std::optional<bool> fly(int mapId, Vec2 pos = kFar) {
        const auto answer = sceneCtl().sendFlyShoes(mapId, pos, [this] { ++arrivals; });
        settle();
        return answer;
    }
    // Orders a flight to kFar on the start map, so it suits only a trip asked for with that
    // target.
    void order(uint8_t kind) {
        receive(U12025{kind, kStartMap, static_cast<uint32_t>(kFar.x), static_cast<uint32_t>(kFar.y)});
    }
    void awaitNotice(std::string_view text) {
        runUntil([&] { return screenText().find(text) != std::string::npos; }, 5);
    }
    static config::SceneRow& map(int id) { return config::edit(config::MapData).scene[id]; }

    int arrivals = 0;
};

TEST_F(FlyShoes, ARefusalSaysWhyAndLeavesNoCallback) {
    sceneCtl().setLock();
    EXPECT_EQ(fly(kOtherMap), std::nullopt);
    sceneCtl().unLock();

    EXPECT_EQ(fly(404), false);
    EXPECT_EQ(fly(1103), false);
    awaitNotice("无法传送到目标场景");
    map(kOtherMap).lev = kRoleLev + 1;
    EXPECT_EQ(fly(kOtherMap), false);
    // Forbids leaving the start map; the target 1011 is not the cause, as it takes arrivals in the
    // next test.
    map(kStartMap).fly = 0;
    EXPECT_EQ(fly(1011), false);
    awaitNotice("当前场景无法传送");

    // Entering a scene would run a callback that a refused trip had left behind.
    changeScene(kStartMap);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(hasSent<P12024>());
}

TEST_F(FlyShoes, OneMapTakesArrivalsThoughItForbidsFlying) {
    map(1011).fly = 0;
    // Lowers the needed level, so that the ban on flying is the one thing that could refuse.
    map(1011).lev = 1;
    EXPECT_EQ(fly(1011), true);
}

TEST_F(FlyShoes, ANearPointIsWalkedTo) {
    EXPECT_EQ(fly(kStartMap, kStartPos + Vec2{800, 0}), true);
    awaitNotice("目标就在附近");
    advance(8);
    EXPECT_FALSE(hasSent<P12024>());
}

TEST_F(FlyShoes, EachWayOfFlyingArrivesReportsAndCallsBackOnce) {
    const struct {
        const char* name;
        uint8_t kind;
        Numbers attrs;
    } cases[] = {
        {"jump", 2, {}},
        {"out and in", 3, {}},
        {"alone on a mount for two", 2, {{"skin_steed", 2020}, {"status_steed", SteedStatus::MOUNT}}},
        {"car", 2, {{"status_steed", SteedStatus::ON_FOOT}, {"battle_status", 16}}},
    };
    for (const auto& [name, kind, attrs] : cases) {
        SCOPED_TRACE(name);
        // Attributes last from case to case, which is why the car case has to put the role back on
        // foot after the mount.
        setAttrs(attrs);
        advance(1);
        // The case before left the role at kFar; from there the target would be near and merely
        // walked to.
        role().setPixelPos(kStartPos);
        peer().clearSent();
        arrivals = 0;

        EXPECT_EQ(fly(kStartMap), true);
        EXPECT_EQ(sent<P12024>().x, kFar.x);
        order(kind);
        advance(4);
        EXPECT_EQ(countSent<P12026>(), 1);
        EXPECT_EQ(arrivals, 1);
        // Completes the trip a second time by hand, to show that the callback was dropped after
        // its first run.
        sceneCtl().flyComCallback();
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(role().getPixelPos(), kFar);
        EXPECT_TRUE(role().isStand() && !sceneCtl().isLock());
    }
}

TEST_F(FlyShoes, ToAnotherMapTheRoleRisesFirstAndOnlyTheLatestTripCallsBack) {
    sceneCtl().sendFlyShoes(kStartMap, kFar, [] { ADD_FAILURE() << "a replaced trip called back"; });
    settle();
    peer().clearSent();
    EXPECT_EQ(fly(kOtherMap), true);
    // On the same map the request is out after settling; here it waits until the role has risen.
    EXPECT_FALSE(hasSent<P12024>());
    advance(1);
    EXPECT_EQ(sent<P12024>().map_base_id, kOtherMap);
    EXPECT_EQ(arrivals, 0);
    changeScene(kOtherMap);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace game
