/*
 * Starts a scenario with twelve bots, plays a new role up to its arrival, and checks the map and
 * the role's name before it looks for movement.
 */
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

class ProcessWorld : public support::LiveScenario {
protected:
    ProcessWorld() : LiveScenario({"--bots", "12"}) {}
};

TEST_F(ProcessWorld, ANewcomerLandsAmongPlayersThatWalkAbout) {
    playAsNewcomer();
    finishLoading();
    EXPECT_EQ(SceneCtl::instance->getSceneId(), kStartMap);
    EXPECT_EQ(MainRole::instance->getVo().name, kRoleName);

    // A bot may stand still on arrival, so the picture waits for one that walks.
    runUntil([] { return std::ranges::any_of(LivethingCtl::instance->getRoleList(), &LivethingObj::isMove); });
    showFigures();
    shot("arrival");
}

}  // namespace
}  // namespace game
