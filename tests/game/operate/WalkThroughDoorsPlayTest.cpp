// Walks that lead through a door, played against the development server held in this process: the server lands the
// role at the next map's arrival point, and every walk goes on from there to its end.
#include "data/cfg/MapData.h"
#include "data/cfg/TaskData.h"
#include "data/proto/proto_302.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"
#include "game/HostedNewcomer.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/FindWayUtil.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/treasuremap/TreasureMapCtrl.h"

namespace game {
namespace {

constexpr int kFirstMap = 1001;
constexpr int kWalkThroughDoorsPlayNextMap = 1002;
/// A talk on the next map, to the painter's boy.
constexpr int kWalkThroughDoorsPlayTalkTask = 10021;
constexpr int kLevel = 21;
constexpr double kWalkSeconds = 240;

class WalkThroughDoors : public HostedNewcomer {
protected:
    void SetUp() override {
        HostedNewcomer::SetUp();
        // The level of the talk on the next map, when the tutorial still holds tasks behind its windows.
        server.game().feature<devserver::RoleFeature>().setLevel(*server.session(), kLevel);
        settle();
        ASSERT_EQ(MapCtl::instance->curId(), kFirstMap);
    }

    static engine::Vec2 rolePos() { return MainRole::instance->getPixelPos(); }
};

TEST_F(WalkThroughDoors, AWalkToAPlaceOnTheNextMapEndsThere) {
    // Where the next map's monsters gather, far from where travellers arrive.
    const engine::Vec2 target{3660, 4100};
    bool arrived = false;
    OperateCtl::instance->doFindWayToScenePos(kWalkThroughDoorsPlayNextMap, target,
                                              {.useFlyShoes = false, .callback = [&] { arrived = true; }});
    runUntil([&] { return arrived; }, kWalkSeconds);
    EXPECT_EQ(MapCtl::instance->curId(), kWalkThroughDoorsPlayNextMap);
    EXPECT_LT(rolePos().distance(target), 40);
}

TEST_F(WalkThroughDoors, ATaskOnTheNextMapWalksToItsNpcAndStopsBesideIt) {
    const config::TaskRow& task = config::TaskData.DATA1.at(kWalkThroughDoorsPlayTalkTask);
    const engine::Vec2 npc{task.end_npc.x, task.end_npc.y};
    ASSERT_TRUE(OperateCtl::instance->doTask(kWalkThroughDoorsPlayTalkTask));
    runUntil([] { return isOpen("TaskMainComplateUI"); }, kWalkSeconds);
    EXPECT_EQ(MapCtl::instance->curId(), kWalkThroughDoorsPlayNextMap);
    const float apart = rolePos().distance(npc);
    EXPECT_LT(apart, 100) << "at the NPC, not where the door let the role in";
    EXPECT_GT(apart, 40) << "beside it, not on it";
}

TEST_F(WalkThroughDoors, TheWalkToATreasureSpotOnAnotherMapDigsThere) {
    TreasureMapCtrl::instance->openView();
    runUntil([] { return TreasureMapCtrl::instance->model().getData().has_value(); });
    const proto::U30202 spot = *TreasureMapCtrl::instance->model().getData();
    // Start on a map other than the spot's, one door away.
    const int start = static_cast<int>(spot.map_id) == kFirstMap ? kWalkThroughDoorsPlayNextMap : kFirstMap;
    if (start != kFirstMap) {
        const config::Point revive = config::MapData.scene.at(start).revive;
        server.game().feature<devserver::WorldFeature>().changeScene(
            *server.session(), start, engine::Vec2{static_cast<float>(revive.x), static_cast<float>(revive.y)});
        runUntil([&] { return MapCtl::instance->curId() == start; });
        finishLoading();
    }
    ASSERT_TRUE(FindWayUtil::instance->FindWayToScene(static_cast<int>(spot.map_id)));

    TreasureMapCtrl::instance->findWay(false);
    runUntil([] { return MainRole::instance && MainRole::instance->isGather(); }, kWalkSeconds);
    EXPECT_EQ(MapCtl::instance->curId(), static_cast<int>(spot.map_id));
    EXPECT_LT(rolePos().distance({static_cast<float>(spot.x), static_cast<float>(spot.y)}), 40);
}

}  // namespace
}  // namespace game
