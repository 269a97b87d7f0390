#include "data/cfg/ActiveHallData.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/activity/ActivityCtrl.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

constexpr int kLoginDays = 41;

using ProcessSchedule = support::LiveScenario;

TEST_F(ProcessSchedule, ANewcomerHearsOfEveryScheduledActivityAndOfItsFirstDayOfLogin) {
    playAsNewcomer();
    finishLoading();
    runUntil([] {
        return ActivityCtrl::instance->getModel().getActivityList().size() == config::ActiveHallData.DATA1.size();
    });
    runUntil([] { return AchievementCtrl::instance->getModel().getProgress(kLoginDays) == 1; });
    EXPECT_FALSE(AchievementCtrl::instance->isHasGot(411));
}

}  // namespace
}  // namespace game
