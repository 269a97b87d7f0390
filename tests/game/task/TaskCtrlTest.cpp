/*
 * Plays out the task controller's work in a running client: server messages, fired events and taps
 * go in, and the tests read back the running task, the open windows and the hand-ins sent as
 * P15007. TaskRuns adds two helpers to the shared fixture, one reading which task runs and one
 * starting the idle time afresh. The idle tests call the second before they move the clock, since
 * a task may already run as soon as the list arrives. Reward windows and talks run on timers, so a
 * test that expects no hand-in must advance the clock past the countdown before it looks.
 */
#include "engine/ui/Text.h"
#include "game/TaskEvent.h"
#include "game/base/GameState.h"
#include "game/chat/ChatCtrl.h"
#include "game/conceal/ConcealFlags.h"
#include "game/hook/HookEvent.h"
#include "game/notice/NoticeTipCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/task/TaskScenario.h"
#include "game/welfare/WelfareCtrl.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskRuns : public support::Tasks {
protected:
    // Holds the id of the running task, or nothing. EXPECT_FALSE(running()) therefore asks whether
    // a task runs at all, not whether its id is 0.
    static std::optional<int> running() { return OperateCtl::instance->isTasking(); }
    /// Stops whatever runs, and has the role report that it stands still from now.
    void standStill() {
        // The running operation goes first and gets time to wind down, so that the idle time does
        // not begin under a task that still runs.
        OperateCtl::instance->clearOperate();
        settle();
        // Reporting the same state again keeps the old count, so a MOVE goes before the STAND to
        // make it a real change and start the count from zero.
        sys::fire(RoleStatusEvent::RoleStatusChange, LtStateType::MOVE);
        sys::fire(RoleStatusEvent::RoleStatusChange, LtStateType::STAND);
    }
};

TEST_F(TaskRuns, TheListAsksForTasksAndRunsTheMainTaskAtOnce) {
    // Both getters answer 0 while the role holds no main task.
    EXPECT_EQ(tasks().mainTaskId(), 0);
    EXPECT_EQ(tasks().canDoMainTaksId(), 0);
    hold({{.id = kTalk}, {.id = kSide}});
    EXPECT_EQ(tasks().mainTaskId(), kTalk);
    EXPECT_EQ(tasks().canDoMainTaksId(), kTalk);
    EXPECT_EQ(running(), kTalk);
}

TEST_F(TaskRuns, StandingIdleRunsTheMainTaskAndWithoutOneGoesHunting) {
    int hunts = 0;
    // Declared after the counter, so it is destroyed before the counter its listener refers to.
    sys::Scope scope;
    scope.listen(Hook::DO_HOOK, [&] { ++hunts; });

    standStill();
    // Just over the idle time: further down, 19 seconds are shown to be too few and 20.1 enough.
    advance(20.1);
    EXPECT_EQ(hunts, 1);  // no tasks yet

    hold({{.id = kTalk}});
    // The list has already started kTalk, so standStill() must follow to clear it. With the
    // automatic run switched off, the idle role passes over the main task it holds and goes
    // hunting, the second hunt.
    tasks().setAutoDoTask(false);
    standStill();
    advance(20.1);
    EXPECT_FALSE(running());
    EXPECT_EQ(hunts, 2);

    tasks().setAutoDoTask(true);
    standStill();
    advance(19);
    sys::fire(RoleStatusEvent::RoleStatusChange, LtStateType::STAND);  // the same state again keeps the count
    EXPECT_FALSE(running());
    // 19 and 1.1 make 20.1 seconds since the first STAND. Had the repeated STAND restarted the
    // count, only 1.1 seconds would have passed and nothing would run yet.
    advance(1.1);
    EXPECT_EQ(running(), kTalk);
    EXPECT_EQ(hunts, 2);
}

TEST_F(TaskRuns, AMainTaskAboveTheRolesLevelIsMainButNotDoable) {
    // Below the level of both tasks, 18 for kTalk and 12 for kSideKill.
    setAttr("role_lev", 10);
    hold({{.id = kTalk}, {.id = kSideKill}});
    // The main task is found whatever the role's level; only canDoMainTaksId() weighs the level
    // and falls back to 0.
    EXPECT_EQ(tasks().mainTaskId(), kTalk);
    EXPECT_EQ(tasks().canDoMainTaksId(), 0);
    EXPECT_FALSE(running());  // the side task is not the auto-run type either

    tasks().startTaskById(kTalk);
    EXPECT_FALSE(running());
    tasks().autoStartByType(2);
    // A start that the level forbids is an ordinary case, so neither the call by id nor the one by
    // type may log an error.
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(TaskRuns, UnknownTaskIdsAreLoggedAndSkipped) {
    hold({{.id = 99998}, {.id = kTalk, .value = 0}});
    receive(proto::U15011{.id = 99997});
    receive(proto::U15000{.id = 99996, .value = 3});
    receive(proto::U15008{.task_id = 99995});
    // Of the two tasks in the list message only kTalk has a row, and the add, the progress report
    // and the finish that follow with unknown ids must leave that one entry alone.
    EXPECT_EQ(tasks().taskList().size(), 1U);
    EXPECT_EQ(tasks().taskList().begin()->first, kTalk);
    EXPECT_FALSE(tasks().checkTaskIsFinish(99995));

    receive(proto::U15012{.task_id = kTalk});
    // Progress for a task no longer held must not put it back into the list.
    receive(proto::U15000{.id = kTalk, .value = 1});  // late, after the task has gone
    EXPECT_THAT(tasks().taskList(), IsEmpty());
}

TEST_F(TaskRuns, ARefusedHandInIsNotSentAgainButRingsAre) {
    // Reports 10017 as finished before this session's hand-ins, so the loop below starts with an
    // id that must send nothing.
    receive(proto::U15004{.task = {{.id = 10017}}});
    EXPECT_TRUE(tasks().checkTaskIsFinish(10017));
    // Five calls give three messages: 10017 is already finished, the second kKill is dropped
    // although the server has not answered the first, and both kDaily go out because a ring task
    // comes round again under the same id.
    for (const int id : {10017, kKill, kKill, kDaily, kDaily}) tasks().submitTask(id);
    EXPECT_THAT(handIns(), ElementsAre(kKill, kDaily, kDaily));

    receive(proto::U15008{.task_id = kDaily});
    EXPECT_FALSE(tasks().checkTaskIsFinish(kDaily));  // rings never count as finished
    receive(proto::U15008{.task_id = kKill});
    EXPECT_TRUE(tasks().checkTaskIsFinish(kKill));
}

TEST_F(TaskRuns, ProgressReachingAKillGoalGoesToTheHandIn) {
    hold({{.id = kKill}});
    EXPECT_EQ(running(), kKill);
    OperateCtl::instance->doHang();  // the walk has ended in automatic battle
    receive(proto::U15000{.id = kKill, .value = 1});
    // The goal of kKill is a count of 1, so the single report completes it; the reward window then
    // opens by itself, with no tap.
    runUntil([] { return isOpen("TaskMainComplateUI"); });
    EXPECT_EQ(tasks().progressOf(kKill), 1);
}

TEST_F(TaskRuns, TheMainRewardWindowCountsDownAndHandsInOnce) {
    tasks().showTaskMainComplateView(row(kKill));
    settle();
    EXPECT_EQ(textOf("title_0_0_0"), "9秒后自动领取");
    shot("reward");
    tasks().showTaskMainComplateView(row(kTalk));  // while open, the first task stays
    // The title's number is not a plain count of seconds: 11.5 seconds after the window settles it
    // still reads 1, and the hand-in comes within the 0.6 seconds after that. A change to the
    // countdown's pace has to move both steps.
    advance(11.5);
    EXPECT_FALSE(peer().hasSent<proto::P15007>());
    EXPECT_EQ(textOf("title_0_0_0"), "1秒后自动领取");
    advance(0.6);
    EXPECT_THAT(handIns(), ElementsAre(kKill));
    EXPECT_FALSE(isOpen("TaskMainComplateUI"));
}

TEST_F(TaskRuns, TheRewardCountsReadAtAFullCellsSizeAndStayInsideTheirCells) {
    // The cells stand at 0.7; a count too wide for the cell at full size shrinks to fit it, and the bound mark stands
    // clear of the count, above it.
    config::edit(config::TaskData).DATA1[kKill].gains = {{.base_id = 3, .bind = 1, .num = 3559},
                                                         {.base_id = 20, .bind = 1, .num = 400},
                                                         {.base_id = 20, .num = 99999},
                                                         {.base_id = 3, .bind = 1, .num = 123456},
                                                         {.base_id = 20, .bind = 1, .num = 19336}};
    tasks().showTaskMainComplateView(row(kKill));
    settle();
    shot("counts");
    // Turns a node's own rectangle into screen coordinates, with the scale of its parents
    // included, so that nodes from different parents can be compared.
    const auto onScreen = [](const engine::Node& node) {
        return node.getNodeToScreen().bounds({{}, node.getContentSize()});
    };
    const auto& cells = find("TaskMainComplateUI/itemNode").getChildren();
    // Checked first, because the loop below would pass without testing anything if the cells were
    // missing.
    ASSERT_EQ(cells.size(), 5u);
    for (const auto& cell : cells) {
        const auto& number = engine::checkedCast<engine::Text>(*cell->findChild("number"));
        const std::string count = number.getString();
        ASSERT_TRUE(number.isVisible()) << count;
        // The scales of cell and number multiply. In a cell at 0.7 a number has to stand at about
        // 1.43 to be drawn at 1.
        const float drawnAt = cell->getScale().x * number.getScale().x;
        // Three digits fit the cell at full size, so this count must not be shrunk at all.
        if (count == "400") {
            EXPECT_FLOAT_EQ(drawnAt, 1);
        }
        // The floor for the counts that do shrink: in a cell at 0.7 they must still be drawn above
        // 0.84.
        EXPECT_GT(drawnAt, cell->getScale().x * 1.2f) << count;
        const engine::Rect box = onScreen(*cell);
        const engine::Rect drawn = onScreen(number);
        EXPECT_LE(drawn.maxX(), box.maxX()) << count;
        const engine::Node& lock = *cell->findChild("lock");
        EXPECT_GE(drawn.minX(), box.minX()) << count;
        // 99999 is the one gain above without a bind, so its cell is the one that must not show
        // the mark.
        ASSERT_EQ(lock.isVisible(), count != "99999");
        EXPECT_FALSE(lock.isVisible() && onScreen(lock).intersects(drawn)) << count;
        EXPECT_GE(onScreen(lock).minX(), box.minX()) << count;
        EXPECT_LE(onScreen(lock).maxY(), box.maxY()) << count;
    }
}

TEST_F(TaskRuns, TheRewardWindowStandsClearOfTheQuickUsePrompt) {
    NoticeTipCtrl::instance->addCommandQueue({PromptType::ITEM, 4020101, ItemInfo(4020101, 1)});
    tasks().showTaskMainComplateView(row(kKill));
    settle();
    const auto onScreen = [](const engine::Node& node) {
        return node.getNodeToScreen().bounds({{}, node.getContentSize()});
    };
    // A prompt that never came up could not overlap anything, so its presence is required before
    // the comparison.
    ASSERT_TRUE(isShown("NoticeTipUI/bg"));
    EXPECT_FALSE(onScreen(find("TaskMainComplateUI/bg")).intersects(onScreen(find("NoticeTipUI/bg"))));
    shot("rewardBesidePrompt");
    // The button hands in at once, without waiting for the countdown.
    tap("btn_1");
    EXPECT_THAT(handIns(), ElementsAre(kKill));
}

TEST_F(TaskRuns, TheChatWindowCoversTheRewardWindowWhole) {
    tasks().showTaskMainComplateView(row(kKill));
    ChatCtrl::instance->showOrHeightChat(true);
    advance(0.5);
    const auto onScreen = [](const engine::Node& node) {
        return node.getNodeToScreen().bounds({{}, node.getContentSize()});
    };
    const engine::Rect chat = onScreen(find("LeftMainPanel"));
    // Nothing of the window, its close button least of all, peeks out beside the chat window's edge.
    for (const char* part : {"TaskMainComplateUI/bg", "TaskMainComplateUI/Button_1"}) {
        const engine::Rect bounds = onScreen(find(part));
        // Left and right edges alone are compared; the heights of the two windows play no part
        // here.
        EXPECT_LE(bounds.maxX(), chat.maxX()) << part;
        EXPECT_GE(bounds.minX(), chat.minX()) << part;
    }
    shot("rewardUnderChat");
}

// The parameter is the role's starting offset in pixels along x from the place where the task's
// talk is held.
class TalkWalks : public TaskRuns, public testing::WithParamInterface<float> {};

TEST_P(TalkWalks, EndWithTheRoleFacingTheNpcFromEitherSide) {
    const config::TaskRow::EndNpc& end = row(kTalk).end_npc;
    const engine::Vec2 standPoint(static_cast<float>(end.x), static_cast<float>(end.y));
    // -240 starts the walk on the left and 120 on the right, so the role arrives heading either
    // way. The way it faces at the end must come from where the NPC stands, not from the last
    // step.
    MainRole::instance->setPixelPos(standPoint + engine::Vec2{GetParam(), 0});
    settle();
    const LivethingObj* npc = LivethingCtl::instance->getNpc(end.npc_id);
    ASSERT_NE(npc, nullptr);
    hold({{.id = kTalk}});
    runUntil([] { return isOpen("TaskMainComplateUI"); });
    const float toNpc = npc->getPixelPos().x - MainRole::instance->getPixelPos().x;
    // With both at the same x there would be no side to face, and the check below would mean
    // nothing.
    ASSERT_NE(toNpc, 0);
    EXPECT_EQ(util::facesLeft(MainRole::instance->getDir()), toNpc < 0);
}

INSTANTIATE_TEST_SUITE_P(FromLeftAndRight, TalkWalks, testing::Values(-240.f, 120.f));

TEST_F(TaskRuns, ClosingARewardWindowHandsNothingIn) {
    tasks().showTaskMainComplateView(row(kKill));
    settle();
    // The window is closed in two ways, by its own button here and by the event below; neither may
    // count as taking the reward.
    tap("Button_1");
    tasks().showTaskMainComplateView(row(kKill));
    settle();
    sys::fire(TaskEvent::CLOSE_TASK_COM_VIEW);
    settle();
    // Longer than the countdown, which runs for about 12 seconds, so a timer left behind by either
    // window would have handed in by now.
    advance(15);
    EXPECT_FALSE(peer().hasSent<proto::P15007>());
}

TEST_F(TaskRuns, RingRewardWindowsStackAndEachHandsInItsOwn) {
    tasks().showTaskComplateView(row(kDaily));
    tasks().showTaskComplateView(row(kGuild));
    settle();
    EXPECT_EQ(textOf("title_0_0_0"), "10秒后自动领取");
    sys::fire(TaskEvent::CLOSE_TASK_COM_VIEW);  // only the main window hears it
    advance(10.5);
    // Each window keeps its own task and countdown, and they hand in by the order in which they
    // were opened.
    EXPECT_THAT(handIns(), ElementsAre(kDaily, kGuild));
}

TEST_F(TaskRuns, TheTalkAdvancesByTapOrTimeAndTheSkipHandsIn) {
    tasks().openStoryView(10001, row(10001).story);
    settle();
    // A talk takes over the screen: it hides the main UI layer and raises FullViewOpen. Both have
    // to be undone when it ends, or the player is left without controls.
    EXPECT_FALSE(isUiShown());
    EXPECT_TRUE(concealFlags.FullViewOpen);
    EXPECT_THAT(textOf("downBg"), testing::HasSubstr("你总算醒啦"));
    shot("talk");
    tap("Panel_1");
    EXPECT_THAT(textOf("downBg"), testing::HasSubstr("我:"));
    // A line that nobody taps away gives way to the next after about 5 seconds.
    advance(5.1);
    EXPECT_THAT(textOf("downBg"), testing::HasSubstr("传说上古"));
    tap("Button_19");
    EXPECT_THAT(handIns(), ElementsAre(10001));
    EXPECT_FALSE(tasks().taskViewIsOpen());
    EXPECT_TRUE(isUiShown());
    EXPECT_FALSE(concealFlags.FullViewOpen);
}

TEST_F(TaskRuns, TheLastLineHandsInAndATalkWithoutLinesEndsAtOnce) {
    tasks().openStoryView(10027, row(10027).story);  // two lines, the first with a companion's figure
    settle();
    EXPECT_THAT(textOf("downBg"), testing::HasSubstr("青璃:"));
    shot("companion");
    // Two lines of about 5 seconds each; running past the last one hands in just as the skip
    // button does.
    advance(10.1);
    EXPECT_THAT(handIns(), ElementsAre(10027));

    // With no line to wait for, the talk still has to hand in and give the main UI back, or the
    // task would be stuck.
    tasks().openStoryView(10002, {});
    settle();
    EXPECT_THAT(handIns(), ElementsAre(10027, 10002));
    EXPECT_FALSE(tasks().taskViewIsOpen());
    EXPECT_TRUE(isUiShown());
}

TEST_F(TaskRuns, ARestartClosesEveryTaskWindowSoThatNothingIsHandedInLater) {
    tasks().showTaskMainComplateView(row(kKill));
    tasks().showTaskComplateView(row(kDaily));
    tasks().openStoryView(10001, row(10001).story);
    settle();
    GameState::instance->changeState(GameState::State::RESTART);
    settle();
    enterWorld();
    // Emptied after the new entry, so that the check below sees just what is sent from here on.
    peer().clearSent();
    // Outlasts the countdowns of both reward windows opened before the restart.
    advance(15);
    EXPECT_FALSE(peer().hasSent<proto::P15007>());
    EXPECT_TRUE(isUiShown());
    EXPECT_FALSE(concealFlags.FullViewOpen);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(TaskRuns, AfterATalkTheRoleStandingStillCountsAgain) {
    int hunts = 0;
    sys::Scope scope;
    scope.listen(Hook::DO_HOOK, [&] { ++hunts; });
    standStill();
    tasks().openStoryView(10001, row(10001).story);
    settle();
    tap("Button_19");
    // Counted from the end of the talk. No new STAND is reported after it, so the idle time has to
    // start again by itself for the hunt to come.
    advance(20.1);
    EXPECT_EQ(hunts, 1);  // nothing to run, so the role goes hunting
}

TEST_F(TaskRuns, AnOpenWindowKeepsTheIdleRoleStandingUntilItCloses) {
    int hunts = 0;
    sys::Scope scope;
    scope.listen(Hook::DO_HOOK, [&] { ++hunts; });
    hold({{.id = kTalk}});
    standStill();
    WelfareCtrl::instance->openView();
    advance(0.5);
    ASSERT_TRUE(isOpen("WelfareHall"));
    // Twice the idle time, which shows that the open window holds the role back rather than merely
    // delaying it.
    advance(40.1);
    EXPECT_FALSE(running());
    EXPECT_EQ(hunts, 0);
    EXPECT_TRUE(isOpen("WelfareHall"));

    closeOpenedWindows();
    ASSERT_FALSE(isOpen("WelfareHall"));
    // The idle time runs in full once the window is gone, and then the main task starts without a
    // new STAND.
    advance(20.1);
    EXPECT_EQ(running(), kTalk);
}

TEST_F(TaskRuns, TheChatWindowKeepsTheIdleRoleStandingOnlyWhileItIsIn) {
    hold({{.id = kTalk}});
    standStill();
    ChatCtrl::instance->showOrHeightChat(true);
    advance(40.1);
    EXPECT_FALSE(running()) << "the player reads or types in the chat";
    // While the window is in, its open type reads 2; this makes sure the wait above was spent in
    // that state.
    ASSERT_EQ(ChatCtrl::instance->viewOpenType(), 2);

    ChatCtrl::instance->showOrHeightChat(false);
    advance(20.5);
    EXPECT_EQ(running(), kTalk) << "out of the way, the window stays open but holds nothing";
}

}  // namespace
}  // namespace game
