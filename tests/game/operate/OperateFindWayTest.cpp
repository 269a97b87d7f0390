/*
 * Checks walking orders, from a tap on the ground to trips across maps. The same queue plans the
 * route, moves the role, reports cells with P13011 and broadcasts steps with P13010, and calls
 * back on arrival. Several tests watch what happens when another order, a stop, an attack or a map
 * change comes in between, since a callback may run once at most and only for a walk that arrives.
 */
#include "data/proto/proto_110.h"
#include "data/proto/proto_120.h"
#include "game/GameEvent.h"
#include "game/operate/OperateScenario.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"
#include "game/sysSet/SysSetCtrl.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;

constexpr Vec2 kDoorPos{8940, 2980};
constexpr int kNextMap = 1002;

class Walking : public Operating {
protected:
    template <class Point>
    static std::vector<uint32_t> xsOf(const std::vector<Point>& points) {
        std::vector<uint32_t> xs;
        for (const Point& point : points) xs.push_back(point.x);
        return xs;
    }
};

TEST_F(Walking, ATapWalksThereAndReportsEachCellAndBroadcastsEverySecond) {
    tapWorld({160, 0});
    // The first tick after the tap does not yet move the role; the second does.
    tick();
    EXPECT_FALSE(role().isMove());
    tick();
    EXPECT_TRUE(role().isMove());
    runToTheEnd();

    EXPECT_TRUE(standsAt(kStartPos + Vec2{160, 0}));
    // 160 pixels are four cells of 40, and with the starting cell that makes five reports. The
    // broadcasts below hold the first, third and fifth of them.
    EXPECT_THAT(xsOf(peer().allSent<P13011>()), ElementsAre(3500, 3540, 3580, 3620, 3660));
    std::vector<Step> broadcast;
    for (const P13010& walk : peer().allSent<P13010>()) broadcast.push_back(walk.steps.at(0));
    EXPECT_THAT(xsOf(broadcast), ElementsAre(3500, 3580, 3660));

    peer().clearSent();
    tapWorld({0, 80});
    runToTheEnd();
    // 80 pixels are two cells, so a count of 3 would mean that the starting cell was sent again.
    EXPECT_EQ(countSent<P13011>(), 2) << "the cell that the last walk ended in is not reported again";
}

TEST_F(Walking, OnlyALongWayAsksForTheMountAndMountingDoesNotStopIt) {
    const Vec2 target{4140, 2780};
    const Vec2 back = (kStartPos - target).normalized();
    // Clears the previous order, puts the role at the given distance on the line between target
    // and start, and looks one tick after the order for the request to mount. Without the
    // clearing, a request from an earlier call would count again.
    const auto asksToMount = [&](float distance, const std::function<void()>& walk) {
        queue().clearOperate();
        role().doStand();
        role().setPixelPos(target + back * distance);
        peer().clearSent();
        walk();
        tick();
        return hasSent<P11009>();
    };
    const auto walk = [&] { queue().doFindWay(target); };
    const auto travel = [&] { queue().doFindWayToScenePos(kStartMap, target); };
    // Each kind of walk is tried 5 pixels either side of its limit: 500 for a trip to a scene
    // position, 800 for a plain walk.
    EXPECT_FALSE(asksToMount(495, travel));
    EXPECT_TRUE(asksToMount(505, travel));
    EXPECT_FALSE(asksToMount(795, walk));
    EXPECT_TRUE(asksToMount(805, walk));

    advance(0.3);
    // The mount arrives while the walk of 805 pixels is under way, and the role must still reach
    // the target.
    setAttrs({{"skin_steed", 2001}, {"status_steed", 1}});
    runToTheEnd();
    EXPECT_TRUE(standsAt(target));
}

TEST_F(Walking, AWalkRoundAnObstacleAnnouncesEverySecondPointAhead) {
    MapCtl& map = *MapCtl::instance;
    const GridPos from = role().getGridPos();
    GridPos to = from;
    // Draws random cells until one is walkable and has an obstacle between it and the role. The
    // tries are limited to 500 and may all fail, which the assertion below catches.
    for (int i = 0; i < 500 && !(map.isInWalkArea(to) && map.hasBarrier(from, to)); ++i) {
        to = map.getRandomPos(from, 40).value_or(from);
    }
    ASSERT_TRUE(map.hasBarrier(from, to));

    // The order aims 7 pixels off the middle of the cell in both directions, and the role must end
    // on the exact middle.
    queue().doFindWayBase(to.center() + Vec2{7, 7});
    runUntil([&] { return hasSent<P13010>(); });
    const P13010 walk = sent<P13010>();
    ASSERT_EQ(walk.steps.size(), 2u);
    // The first announced step is the cell that the role reports at the same moment, where it
    // still stands; only the second lies ahead.
    EXPECT_EQ(Vec2(sent<P13011>().x, sent<P13011>().y), Vec2(walk.steps[0].x, walk.steps[0].y));
    EXPECT_EQ(role().getGridPos(), from);
    runToTheEnd();
    EXPECT_EQ(role().getPixelPos(), to.center());
    EXPECT_TRUE(role().isStand());
}

TEST_F(Walking, AWalkToAnotherMapJumpsPassesTheDoorAndCallsBackOnce) {
    place({7900, 1560});
    std::vector<Vec2> firstRoute;
    scope.listen(MapEvent::MAP_FIND_WAY_PATH, [&](const std::vector<Vec2>& route) {
        // Keeps only the first route published, so that later ones cannot replace the full plan
        // that is checked below.
        if (firstRoute.empty()) firstRoute = route;
    });
    const Vec2 target{1900, 7860};
    int arrivals = 0;
    queue().doFindWayToScenePos(kNextMap, target, {.callback = [&] { ++arrivals; }});
    EXPECT_TRUE(queue().isFindingWay());

    runUntil([] { return role().isJump(); });
    EXPECT_EQ(firstRoute.size() % 2, 0u);
    EXPECT_THAT(firstRoute, testing::IsSupersetOf({Vec2{8060, 1620}, Vec2{8340, 2540}, kDoorPos}));
    // The offset is counted from the role's present position, so the door lands on kDoorPos
    // wherever the role is by now.
    receive(U13025{monsterInfo(kDoor, kDoorPos - role().getPixelPos())});
    runUntil([&] { return hasSent<P13000>(); });

    changeScene(kNextMap, Vec2{1620, 8300});
    // Changing maps is only part of the way, so the callback must wait until the target on the new
    // map is reached.
    EXPECT_EQ(arrivals, 0);
    runToTheEnd();
    EXPECT_TRUE(standsAt(target));
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(queue().isFindingWay());
}

TEST_F(Walking, DuringALongWalkTheFirstTapOnlyWarnsThatASecondTakesOver) {
    queue().doFindWayToScenePos(kNextMap, {1900, 7860});
    tapWorld({160, 0});
    advance(0.2);
    EXPECT_TRUE(queue().isFindingWay());
    EXPECT_THAT(screenText(), testing::HasSubstr("自动寻路中，再次点击地面可停止寻路"));
    tapWorld({160, 0});
    EXPECT_FALSE(queue().isFindingWay());
}

TEST_F(Walking, AWalkAskedBetweenTwoMapsSetsOffFromWhereTheRoleLands) {
    // The main screen opens on the next map before its role exists, and a feature may ask for a walk then.
    const Vec2 target{1900, 7860};
    int arrivals = 0;
    bool askedWithoutRole = false;
    bool dropsIt = false;
    // Runs at both map changes below. In the second round it drops its own order at once, so the
    // role must stay where it lands and arrivals must not grow.
    scope.listen(GameEvent::MAIN_UI_IS_OPEN, [&](bool) {
        askedWithoutRole = !MainRole::instance;
        queue().doFindWayToScenePos(kNextMap, target, {.callback = [&] { ++arrivals; }});
        EXPECT_TRUE(queue().isFindingWay());
        if (dropsIt) queue().clearOperate();
    });
    changeScene(kNextMap, Vec2{1620, 8300});
    // Had the role existed already, the rest would pass without trying the case that matters.
    ASSERT_TRUE(askedWithoutRole);
    runToTheEnd();
    EXPECT_TRUE(standsAt(target));
    EXPECT_EQ(arrivals, 1);

    dropsIt = true;
    changeScene(kStartMap, kStartPos);
    tick(3);
    EXPECT_TRUE(queue().isIdle()) << "a later order drops the walk that waits";
    EXPECT_FALSE(queue().isFindingWay());
    EXPECT_TRUE(standsAt(kStartPos));
}

TEST_F(Walking, AWalkThatIsStoppedOrCannotBePlannedEndsWithoutCallingBack) {
    int calls = 0;
    // One counter serves both this event and the callback, so the zero at the end rules out either
    // of them.
    scope.listen(MapEvent::MAP_CLEAN_WAY_PATH, [&] { ++calls; });
    const OperateCtl::TravelOptions counted{.callback = [&] { ++calls; }};

    queue().doFindWayToScenePos(kStartMap, kStartPos + Vec2{300, 0}, counted);
    advance(0.3);
    EXPECT_FALSE(queue().doFindWay({20, 20})) << "a blocked point keeps the walk";
    EXPECT_TRUE(queue().isFindingWay());
    // The walk is stopped from outside the queue, which has to notice on the next tick and drop
    // the trip without calling back.
    role().doStand();
    tick();
    EXPECT_FALSE(queue().isFindingWay());

    // Three trips that cannot be planned: a position far outside the map, a place on map 1103 and
    // a map id that is negative.
    for (const auto& [mapId, pos] : {std::pair{kStartMap, Vec2{-1e30, 1e30}}, {1103, Vec2{700, 740}}, {-7, Vec2{}}}) {
        queue().doFindWayToScenePos(mapId, pos, counted);
        tick(2);
        EXPECT_TRUE(queue().isIdle());
        EXPECT_FALSE(queue().isFindingWay());
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(Walking, AWalkAskedForDuringAnAttackWaitsForItsEnd) {
    queue().doAttack(2);
    ASSERT_TRUE(role().isAttack());
    // Ordered while the role is attacking, the walk must neither break off the attack nor be lost.
    queue().doFindWayBase(kStartPos + Vec2{80, 0});
    tick(3);
    EXPECT_TRUE(role().isAttack());
    runToTheEnd();
    EXPECT_TRUE(standsAt(kStartPos + Vec2{80, 0}));
}

TEST_F(Walking, AShortTripByFlyShoesWalksAndItsCallbackMayWalkOn) {
    setAttr("vip_lev", 10);
    const Vec2 second = kStartPos + Vec2{0, -120};
    // The callback orders the next walk while the first is just ending. Clearing up after the
    // first must not wipe out the second.
    const auto walkOn = [&] { queue().doFindWayToScenePos(kStartMap, second); };
    queue().doFindWayToScenePos(kStartMap, kStartPos + Vec2{120, 0}, {.useFlyShoes = true, .callback = walkOn});
    // The first walk keeps its height, so a change in y shows that the second has begun.
    runUntil([] { return role().getPixelPos().y < kStartPos.y - 20; });
    EXPECT_TRUE(queue().isFindingWay());
    runToTheEnd();
    EXPECT_TRUE(standsAt(second));
    EXPECT_FALSE(hasSent<P12024>());
}

TEST_F(Walking, WithoutAChoiceThePlayersSettingDecidesWhetherALongTripFlies) {
    setAttr("tequan", 1);
    const Vec2 far = kStartPos - Vec2{1500, 0};
    // No choice about flying is given, so the player's setting decides. The same trip of 1500
    // pixels is walked with the setting off and sends P12024 with it on.
    queue().doFindWayToScenePos(kStartMap, far);
    EXPECT_TRUE(queue().isFindingWay());
    EXPECT_FALSE(hasSent<P12024>()) << "the setting is off";

    SysSetCtrl::instance->model().setAutoShoesStatus(true);
    queue().doFindWayToScenePos(kStartMap, far);
    EXPECT_TRUE(hasSent<P12024>());
}

}  // namespace
}  // namespace game
