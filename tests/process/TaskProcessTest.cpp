#include "game/task/TaskCtrl.h"
#include "support/LiveScenario.h"

namespace game {
namespace {

using ProcessTasks = support::LiveScenario;

TEST_F(ProcessTasks, ANewcomerTalksGathersAndIsHandedTheNextTasksByItself) {
    constexpr int kFirstTalk = 10001;
    constexpr int kFirstGather = 10002;
    playAsNewcomer();
    finishLoading();
    runUntil([] { return TaskCtrl::instance->mainTaskId() == kFirstTalk; });
    // The role walks to the NPC, the talk plays out, and the gather follows: all without a tap.
    runUntil([] { return TaskCtrl::instance->checkTaskIsFinish(kFirstTalk); }, 90);
    runUntil([] { return TaskCtrl::instance->checkTaskIsFinish(kFirstGather); }, 90);
    EXPECT_EQ(TaskCtrl::instance->mainTaskId(), 10003);
    shot("SecondTask");
}

}  // namespace
}  // namespace game
