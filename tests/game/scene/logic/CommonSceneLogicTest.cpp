#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"

namespace game {
namespace {

constexpr int kCommonLogicTower = 1114;
constexpr int kCommonLogicCrossTower = 1115;

// The towers' logic is the battle modes' common one, with a panel and a restart of the battle of its own.
class InABattleMode : public support::InGame, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        InGame::SetUp();
        changeScene(GetParam());
    }
    static OperateCtl& queue() { return *OperateCtl::instance; }
};

TEST_P(InABattleMode, ARevivalResumesOnlyABattleThatWasRunning) {
    for (const bool wasHanging : {false, true}) {
        queue().stopHang();
        role().doIdle();
        role().doStand();
        sys::fire(RoleStatusEvent::RoleReborn, wasHanging);
        EXPECT_EQ(queue().isHang(), wasHanging);
    }
}

TEST_P(InABattleMode, TheSidePanelsOfTheHudAreHiddenUntilItIsLeft) {
    EXPECT_FALSE(isShown("NewPanelNode"));
    EXPECT_TRUE(isShown("RolePanelNode"));
    changeScene(kStartMap);
    EXPECT_TRUE(isShown("NewPanelNode"));
}

INSTANTIATE_TEST_SUITE_P(Towers, InABattleMode, testing::Values(kCommonLogicTower, kCommonLogicCrossTower));

}  // namespace
}  // namespace game
