/*
 * Checks when automatic battle starts by itself in a tower: on arrival, and again once the role
 * has stood for ten seconds. The first suite runs on the maps of both towers, the second on a map
 * that becomes a tower only through its table row. Each test stops the battle by hand and then
 * moves the clock to either side of the ten seconds.
 */
#include "data/cfg/MapData.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"

namespace game {
namespace {

constexpr int kSceneLogicTower = 1114;
constexpr int kSceneLogicCrossTower = 1115;

// The tower's logic, which the tower across servers shares.
class InATower : public support::InGame, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        InGame::SetUp();
        changeScene(GetParam());
    }
    static OperateCtl& queue() { return *OperateCtl::instance; }

    // Ends the battle and begins a new spell of standing; doIdle comes first, so that doStand is a
    // change of state.
    static void stopAndStand() {
        queue().stopHang();
        role().doIdle();
        role().doStand();
    }
};

TEST_P(InATower, AutomaticBattleStartsOnArrivalAndAfterTenSecondsOfStanding) {
    EXPECT_TRUE(queue().isHang());
    stopAndStand();
    advance(6);
    stopAndStand();
    // 15.5 seconds after the first stop but only 9.5 after the second, so the count must have
    // started anew.
    advance(9.5);
    EXPECT_FALSE(queue().isHang());
    advance(1);
    EXPECT_TRUE(queue().isHang());
}

TEST_P(InATower, LeavingEndsTheBattleForGood) {
    changeScene(kStartMap);
    // Longer than the ten seconds, so a count left over from the tower would show.
    advance(11);
    EXPECT_FALSE(queue().isHang());
}

INSTANTIATE_TEST_SUITE_P(Both, InATower, testing::Values(kSceneLogicTower, kSceneLogicCrossTower));

// A map that the tables make a tower is played as one.
class TowerMode : public support::InGame {
protected:
    static constexpr int kModeMap = 1002;
};

TEST_F(TowerMode, ATowerFightsAgainAfterTheRoleHasStoodTenSeconds) {
    // Set before the scene changes, because the map is entered with this type.
    config::edit(config::MapData).scene[kModeMap].type = config::SceneType::TOWER;
    changeScene(kModeMap);
    OperateCtl& queue = *OperateCtl::instance;
    queue.stopHang();
    role().doStand();
    advance(9);
    // The walk breaks the standing. The nine seconds before it must not add to the nine after it;
    // only 9 + 1.5 reaches ten.
    role().doMove({.target = role().getPixelPos() + engine::Vec2{80, 0}});
    runUntil([] { return role().isStand(); });
    advance(9);
    EXPECT_FALSE(queue.isHang());
    advance(1.5);
    EXPECT_TRUE(queue.isHang());
}

}  // namespace
}  // namespace game
