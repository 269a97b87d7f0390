/*
 * Changes between maps of different types and checks whether automatic battle starts, stops or
 * carries on. The type of one map is rewritten in the configuration before it is entered.
 */
#include "data/cfg/MapData.h"
#include "game/operate/BattleWords.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"

namespace game {
namespace {

using config::SceneType;

// Each kind of map gets the logic that its feature registered, and every other the logic that does nothing.
class SceneLogic : public support::InGame {
protected:
    static constexpr int kModeMap = 1002;

    static OperateCtl& queue() { return *OperateCtl::instance; }
    // Has to be called before changeScene, so that the map is entered with the new type.
    static void makeMode(SceneType type) { config::edit(config::MapData).scene[kModeMap].type = type; }
};

TEST_F(SceneLogic, BattleModesFightOnEntryAndStopOnTheWayOut) {
    for (const SceneType type : {SceneType::TOWER, SceneType::CROSS_TOWER, SceneType::GUILD_BATTLE}) {
        SCOPED_TRACE(static_cast<int>(type));
        makeMode(type);
        changeScene(kModeMap);
        EXPECT_TRUE(queue().isHang());
        // Going back each time lets the next type be entered afresh and not from a fight still
        // running.
        changeScene(kStartMap);
        EXPECT_FALSE(queue().isHang());
    }
}

TEST_F(SceneLogic, OtherMapsStartNoFight) {
    makeMode(SceneType::ARENA);
    changeScene(kModeMap);
    // A fight that started after a delay would show within these eleven seconds.
    advance(11);
    EXPECT_FALSE(queue().isHang());
}

using BetweenFieldMaps = support::InGame;

TEST_F(BetweenFieldMaps, AutomaticBattleCarriesOn) {
    OperateCtl::instance->doHang();
    changeScene(1002);
    advance(0.5);
    // Unlike the modes above, leaving an ordinary map does not stop the fight.
    EXPECT_TRUE(OperateCtl::instance->isHang());
    EXPECT_TRUE(showsBattleWords());
}

}  // namespace
}  // namespace game
