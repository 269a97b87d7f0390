/*
 * Checks which maps make the role fight by itself, by giving one map different scene types and
 * entering it. The type has to be set before the scene changes, and the running battle is read
 * from OperateCtl.
 */
#include "data/cfg/MapData.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"

namespace game {
namespace {

using config::SceneType;

class SceneLogic : public support::InGame {
protected:
    static constexpr int kModeMap = 1002;

    static OperateCtl& queue() { return *OperateCtl::instance; }
    static void makeMode(SceneType type) { config::edit(config::MapData).scene[kModeMap].type = type; }
};

TEST_F(SceneLogic, BattleModesFightOnEntryAndStopOnTheWayOut) {
    for (const SceneType type : {SceneType::TOWER, SceneType::CROSS_TOWER, SceneType::GUILD_BATTLE}) {
        SCOPED_TRACE(static_cast<int>(type));
        makeMode(type);
        changeScene(kModeMap);
        EXPECT_TRUE(queue().isHang());
        changeScene(kStartMap);
        EXPECT_FALSE(queue().isHang());
    }
}

TEST_F(SceneLogic, ATowerFightsAgainAfterTheRoleHasStoodTenSeconds) {
    makeMode(SceneType::TOWER);
    changeScene(kModeMap);
    // Entry has already started the battle, so it is stopped to see the tower restart it.
    queue().stopHang();
    role().doStand();
    advance(9);
    role().doMove({.target = role().getPixelPos() + engine::Vec2{80, 0}});
    runUntil([] { return role().isStand(); });
    // The role has now stood for 18 seconds in all, but walking restarted the count at 0; another
    // 1.5 make it 10.5.
    advance(9);
    EXPECT_FALSE(queue().isHang());
    advance(1.5);
    EXPECT_TRUE(queue().isHang());
}

TEST_F(SceneLogic, OtherMapsStartNoFight) {
    makeMode(SceneType::ARENA);
    changeScene(kModeMap);
    // Longer than the ten seconds after which a tower would start fighting.
    advance(11);
    EXPECT_FALSE(queue().isHang());
}

}  // namespace
}  // namespace game
