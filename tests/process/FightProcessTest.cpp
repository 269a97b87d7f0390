/*
 * Sends a fresh role to a kill task and waits for automatic battle, then for a gain in level or
 * experience.
 */
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

using ProcessFight = support::LiveScenario;

TEST_F(ProcessFight, ANewcomerWalksToATasksMonstersAndEarnsExperienceInAutomaticBattle) {
    constexpr int kFirstKillTask = 10003;
    playAsNewcomer();
    finishLoading();
    const ObjVo& role = MainRole::instance->getVo();
    // Pairs compare level first, so a level-up counts even if experience drops: (2, 0) > (1, 50).
    // The values are copied, so `before` stays fixed.
    const auto progress = [&] { return std::pair(role.role_lev, role.assets_exp); };
    const auto before = progress();

    OperateCtl::instance->doTask(kFirstKillTask);
    runUntil([] { return OperateCtl::instance->isHang(); }, 60);
    runUntil([&] { return progress() > before; });
    shot("FirstKill");
}

}  // namespace
}  // namespace game
