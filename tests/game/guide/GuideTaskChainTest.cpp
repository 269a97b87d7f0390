/*
 * Runs tutorial steps together with the main task. A message or a trigger starts a step, the guide
 * holds its id while the arrow points at the target, and a tap on that target ends the step and
 * lets the task go on. The first tests use the configured steps 101 and 102; the later ones write
 * their own steps into GuideData. The fixture clears the sent messages after entering the world,
 * so the requests checked here come from what each test does.
 */
#include "data/cfg/TaskData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_150.h"
#include "game/guide/GuideScenario.h"
#include "game/task/TaskCtrl.h"
#include "game/task/TaskGuideTargets.h"
#include "game/task/TaskHud.h"

namespace {

using namespace game;
using support::Tutorial;

constexpr int kFirstTask = 10001;
constexpr int kKillTask = 10003;
/// The forge registers no target yet, so a step on it finds nothing.
constexpr GuideTarType kStrengthButton{2};

TEST_F(Tutorial, TheFirstTaskIsPointedAtAndRunsWhenTapped) {
    receive(proto::U15011{.id = kFirstTask});
    ASSERT_EQ(guide().curGuideId(), 101);
    EXPECT_TRUE(guide().isStopTask());
    engine::Node* item = TaskHud::getMainTaskItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(arrow().target(), item);
    advance(0.5);
    shot("arrowOnTask");

    tap(*item);
    // An id of 0 means that no step runs; the arrow is then taken out of the scene, not just
    // hidden.
    EXPECT_EQ(guide().curGuideId(), 0);
    EXPECT_FALSE(guide().isStopTask());
    EXPECT_EQ(arrow().getParent(), nullptr);
}

TEST_F(Tutorial, TheRewardWindowsButtonIsFramedAndReported) {
    TaskCtrl::instance->showTaskMainComplateView(config::TaskData.DATA1.at(kKillTask));
    // The button's node is null until the window is built, and the step can point at it only after
    // that.
    runUntil([] { return TaskCtrl::instance->getComTackViewNode("btn_1") != nullptr; });
    ASSERT_EQ(guide().curGuideId(), 102);
    engine::Node& claim = *TaskCtrl::instance->getComTackViewNode("btn_1");
    EXPECT_EQ(arrow().target(), &claim);
    shot("arrowOnReward");

    tap(claim);
    // One tap has to reach the button under the arrow and end the step as well, so both requests
    // are expected from it.
    EXPECT_EQ(sent<proto::P15007>().task_id, static_cast<uint32_t>(kKillTask));
    EXPECT_EQ(sent<proto::P12042>().id, 1u);
    EXPECT_EQ(guide().curGuideId(), 0);
}

TEST_F(Tutorial, TheRewardWindowsArrowCoversNoneOfItsCounts) {
    auto& task = config::edit(config::TaskData).DATA1[kKillTask];
    // Four gains with counts of up to six digits fill the row, so that an arrow placed too near
    // would touch a cell.
    task.gains = {{.base_id = 3, .bind = 1, .num = 123456},
                  {.base_id = 20, .bind = 1, .num = 19336},
                  {.base_id = 20, .num = 99999},
                  {.base_id = 4020101, .bind = 1, .num = 12}};
    TaskCtrl::instance->showTaskMainComplateView(task);
    runUntil([] { return TaskCtrl::instance->getComTackViewNode("btn_1") != nullptr; });
    ASSERT_EQ(guide().curGuideId(), 102);
    // Gives a node's own box in screen space, since the arrow and the cells hang under different
    // parents and their positions cannot be compared directly.
    const auto onScreen = [](const engine::Node& node) {
        return node.getNodeToScreen().bounds({{}, node.getContentSize()});
    };
    const auto& cells = find("TaskMainComplateUI/itemNode").getChildren();
    ASSERT_EQ(cells.size(), task.gains.size());
    // It bobs toward its button and away: each place on its way is looked at.
    for (int frame = 0; frame < 90; ++frame) {
        // The box is taken anew in each of the 90 frames because the drawn arrow moves.
        const engine::Rect drawn = onScreen(*arrow().arrow().getChildren().front());
        for (const auto& cell : cells) ASSERT_FALSE(drawn.intersects(onScreen(*cell))) << "frame " << frame;
        tick();
    }
    shot("arrowBesideTheCounts");
}

}  // namespace

namespace {

using namespace game;
using support::Tutorial;

TEST_F(Tutorial, AnIdleStepWidensTheTaskListWhileItRuns) {
    // Without the configured triggers the task message starts no step, and only the steps started
    // by hand below run.
    config::edit(config::GuideData).trigger.clear();
    receive(proto::U15011{.id = 10001});
    clickStep(1, MAIN_TASK_PANEL, GuideArrowDir::RIGHT).trigger = 12;
    clickStep(2, kStrengthButton, GuideArrowDir::RIGHT).trigger = 12;
    const auto& list = find("taskListView");
    guide().startGuide(1);
    EXPECT_EQ(list.getContentSize(), engine::Size(400, 297));
    // Finishing the step brings the width back from 400 to 250; the height stays at 297
    // throughout.
    guide().oneGuideCom(1);
    EXPECT_EQ(list.getContentSize(), engine::Size(250, 297));

    // A missing target finishes the step before its start widens the list, which then stays wide.
    guide().startGuide(2);
    EXPECT_EQ(guide().curGuideId(), 0);
    EXPECT_EQ(list.getContentSize(), engine::Size(400, 297));
}

}  // namespace

namespace {

using namespace game;
using support::Tutorial;

TEST_F(Tutorial, ARewardWindowThatAStepClosesComesBackOnceTheChainEnds) {
    constexpr int kMetKillTask = 10019;  // handed in on its reward window, from level 19
    setAttr("role_lev", 19);
    clickStep(1, JINZHUAN_MAIN_BTN, GuideArrowDir::DOWN);
    listUnder(GuideTriggerType::ACT_FASHON, 1);
    receive(proto::U15002{.task_list = {{.id = kMetKillTask, .value = 1}}});
    runUntil([] { return isOpen("TaskMainComplateUI"); });

    // Fired only once the window is open, so that the step has a window to take away.
    guide().triggerGuide(GuideTriggerType::ACT_FASHON);
    settle();
    EXPECT_FALSE(isOpen("TaskMainComplateUI")) << "the step holds the task and takes its window away";
    // The step has no `next`, so this tap ends the whole chain and releases the task, which lets
    // the window return.
    tap(privilegeButton());
    EXPECT_FALSE(guide().isStopTask());
    runUntil([] { return isOpen("TaskMainComplateUI"); }, 25);
    advance(13);  // its countdown
    EXPECT_EQ(sent<proto::P15007>().task_id, static_cast<uint32_t>(kMetKillTask));
}

}  // namespace
