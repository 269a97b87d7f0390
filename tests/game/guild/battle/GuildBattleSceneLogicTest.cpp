/*
 * Checks that arriving in map 1200 turns automatic battle on by itself and that changing to the
 * start map turns it off.
 */
#include "game/operate/OperateCtl.h"
#include "support/InGame.h"

namespace game {
namespace {

constexpr int kSceneLogicGuildBattle = 1200;

using GuildBattleScene = support::InGame;

TEST_F(GuildBattleScene, AutomaticBattleRunsFromArrivalToDeparture) {
    changeScene(kSceneLogicGuildBattle);
    EXPECT_TRUE(OperateCtl::instance->isHang());
    changeScene(kStartMap);
    EXPECT_FALSE(OperateCtl::instance->isHang());
}

}  // namespace
}  // namespace game
