#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"

namespace game {
namespace {

constexpr int kTower = 1114;
constexpr int kCrossTower = 1115;
constexpr int kGuildBattle = 1200;

class InATower : public support::InGame, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        InGame::SetUp();
        changeScene(GetParam());
    }
    static OperateCtl& queue() { return *OperateCtl::instance; }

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
    advance(9.5);
    EXPECT_FALSE(queue().isHang());
    advance(1);
    EXPECT_TRUE(queue().isHang());
}

TEST_P(InATower, ARevivalResumesOnlyABattleThatWasRunning) {
    for (const bool wasHanging : {false, true}) {
        stopAndStand();
        sys::fire(RoleStatusEvent::RoleReborn, wasHanging);
        EXPECT_EQ(queue().isHang(), wasHanging);
    }
}

TEST_P(InATower, LeavingEndsTheBattleForGood) {
    changeScene(kStartMap);
    advance(11);
    EXPECT_FALSE(queue().isHang());
}

TEST_P(InATower, TheSidePanelsOfTheHudAreHiddenUntilItIsLeft) {
    EXPECT_FALSE(isShown("NewPanelNode"));
    EXPECT_TRUE(isShown("RolePanelNode"));
    changeScene(kStartMap);
    EXPECT_TRUE(isShown("NewPanelNode"));
}

INSTANTIATE_TEST_SUITE_P(Both, InATower, testing::Values(kTower, kCrossTower));

using GuildBattleScene = support::InGame;

TEST_F(GuildBattleScene, AutomaticBattleRunsFromArrivalToDeparture) {
    changeScene(kGuildBattle);
    EXPECT_TRUE(OperateCtl::instance->isHang());
    changeScene(kStartMap);
    EXPECT_FALSE(OperateCtl::instance->isHang());
}

}  // namespace
}  // namespace game
