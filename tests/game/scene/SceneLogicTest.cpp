#include "game/effect/Effect.h"
#include "game/main/MainView.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/MainRole.h"
#include "support/Children.h"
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

/// The words over the role on the main screen that tell that automatic battle runs.
constexpr int kBattleWords = 30011;

bool showsBattleWords() {
    const engine::Node* hud = MainView::instance ? MainView::instance->getRoot() : nullptr;
    if (!hud) return false;
    const auto effects = support::childrenOf<Effect>(*hud);
    return std::ranges::any_of(effects, [](const Effect* effect) { return effect->getEffId() == kBattleWords; });
}

// The bosses' scenes of each kind: their bars start the battle, and a bar's way out closes the bar before the server
// moves the role, so that no bar is left to stop the battle on the field.
class LeavingABossScene : public support::InGame, public testing::WithParamInterface<int> {};

TEST_P(LeavingABossScene, EndsItsAutomaticBattleWithTheWordsThatTellOfIt) {
    changeScene(GetParam());
    OperateCtl::instance->doHang();
    advance(0.5);
    ASSERT_TRUE(OperateCtl::instance->isHang());
    ASSERT_TRUE(showsBattleWords());
    if (isShown("FubenSceneView/Button_1")) {
        tap("FubenSceneView/Button_1");
        tap("sureBtn");
    }
    changeScene(kStartMap);
    advance(6);
    EXPECT_FALSE(OperateCtl::instance->isHang());
    EXPECT_FALSE(showsBattleWords());
}

INSTANTIATE_TEST_SUITE_P(Scenes, LeavingABossScene, testing::Values(1104, 1105, 1107, 2501));

using BetweenFieldMaps = support::InGame;

TEST_F(BetweenFieldMaps, AutomaticBattleCarriesOn) {
    OperateCtl::instance->doHang();
    changeScene(1002);
    advance(0.5);
    EXPECT_TRUE(OperateCtl::instance->isHang());
    EXPECT_TRUE(showsBattleWords());
}

}  // namespace
}  // namespace game
