/*
 * Checks what the task HUD shows for the tasks held: the list of entries, the story panel for
 * chapter tasks, and which of the two is up. Server messages go in through the task fixture, and
 * the tests read the result from the nodes, telling entries apart by the task id kept as node tag.
 * The role's level is mostly set before the tasks arrive, because it decides whether an entry
 * shows its count or the text of a locked task. TaskPanels builds on the same helpers for sliding,
 * flying, paid completion and the chapter painting.
 */
#include "data/proto/proto_120.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/TaskEvent.h"
#include "game/main/MainView.h"
#include "game/task/GuideTaskPanel.h"
#include "game/task/TaskDailyItem.h"
#include "game/task/TaskDescItemView.h"
#include "game/task/TaskHud.h"
#include "game/task/TaskPanel.h"
#include "game/task/TaskScenario.h"
#include "support/Children.h"
#include "support/Finger.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskList : public support::Tasks {
protected:
    // Looked up at each call rather than kept, since the main screen that carries the panels can
    // be closed and opened within a test. The panel must exist at that moment, as the pointer is
    // not checked.
    static TaskPanel& list() { return *TaskHud::taskPanel(); }
    static GuideTaskPanel& story() { return *TaskHud::storyPanel(); }
    /// The task ids of the entries, top down; the hang item stands last with no id.
    static std::vector<int> entries() {
        std::vector<int> ids;
        const engine::ListView& view = *list().taskListView();
        // Reads the order of the items in the view itself, so a wrong insert shows up here even
        // when the controller's own list is right.
        for (int i = 0; i < view.getItemCount(); ++i) ids.push_back(view.getItem(i)->getTag());
        return ids;
    }
    /// Every visible text of the node, joined by "|".
    static std::string textsOfNode(const engine::Node& node) {
        // Looks at direct children only, so texts inside a nested box such as titleBox are left
        // out. The bar follows each text, the last one too: a and b give a|b|.
        std::string texts;
        for (const auto& child : node.getChildren()) {
            if (!child->isVisible()) continue;
            if (const auto* text = dynamic_cast<const engine::Text*>(child.get())) texts += text->getString() + "|";
            if (const auto* rich = dynamic_cast<const engine::RichText*>(child.get()))
                texts += rich->getPlainText() + "|";
        }
        return texts;
    }
    void tapEntry(config::TaskType type) {
        engine::Node* entry = list().getTaskItemByType(type);
        // A failed ASSERT leaves this helper only; the test that called it runs on.
        ASSERT_NE(entry, nullptr);
        support::tapOn(*entry->findChild("Panel_5"));
    }
};

TEST_F(TaskList, KeepsItsOrderAndInsertsAndRemovesInPlace) {
    setAttr("role_lev", 70);
    hold({{.id = kGuild}, {.id = kSide}, {.id = kDaily}});
    EXPECT_TRUE(list().isShow());
    EXPECT_FALSE(story().isShow());
    // The order goes by kind, side before daily before guild, not by the order of arrival, which
    // was guild, side, daily.
    EXPECT_THAT(entries(), ElementsAre(kSide, kDaily, kGuild, 0));
    shot("list");

    // The new side task takes its place behind the side task already there and ahead of the rings,
    // not at the end of the list.
    receive(proto::U15011{.id = kSideKill});
    receive(proto::U15011{.id = kSideKill});  // a second add changes nothing
    EXPECT_THAT(entries(), ElementsAre(kSide, kSideKill, kDaily, kGuild, 0));
    receive(proto::U15012{.task_id = kSide});
    EXPECT_THAT(entries(), ElementsAre(kSideKill, kDaily, kGuild, 0));
    receive(proto::U15012{.task_id = 99999});  // not listed: the hang item stays
    EXPECT_EQ(entries().size(), 4U);

    // Scrolled to the bottom, the entries that have left the window are hidden.
    list().jumpToPercent(100);
    settle();
    EXPECT_EQ(list().getPercent(), 100);
    EXPECT_FALSE(list().taskListView()->getItem(0)->isVisible());
    EXPECT_TRUE(list().taskListView()->getItem(3)->isVisible());
    list().jumpToPercent(0);
    settle();
    EXPECT_TRUE(list().taskListView()->getItem(0)->isVisible());
}

TEST_F(TaskList, AChapterTaskShowsTheStoryPanelWithItsCount) {
    hold({{.id = kKill}});
    EXPECT_TRUE(story().isShow());
    EXPECT_FALSE(list().isShow());
    EXPECT_THAT(textOf("GuideTaskPanelNode"), HasSubstr("青丘初醒"));
    EXPECT_THAT(textOf("GuideTaskPanelNode"), HasSubstr("(0/1)"));
    shot("story");

    receive(proto::U15000{.id = kTalk, .value = 1});  // another task's report
    EXPECT_THAT(textOf("GuideTaskPanelNode"), HasSubstr("(0/1)"));

    // Level 10 is below the 19 that kKill asks for, so the panel swaps the count for the text of a
    // locked task.
    setAttr("role_lev", 10);
    receive(proto::U15011{.id = kKill});
    EXPECT_THAT(textOf("GuideTaskPanelNode"), HasSubstr("可继续任务"));
}

// A kill that brings a level redraws the panel; the count done must not fall back to 0 with it.
TEST_F(TaskList, TheStoryCountHoldsAcrossALevelUp) {
    setAttr("role_lev", 30);
    hold({{.id = kKill}});
    receive(proto::U15000{.id = kKill, .value = 1});
    // Makes sure the count has reached 1 before the level changes; otherwise the last check could
    // not tell a kept count from a lost one.
    ASSERT_THAT(textOf("GuideTaskPanelNode"), HasSubstr("(1/1)"));
    setAttr("role_lev", 31);
    EXPECT_THAT(textOf("GuideTaskPanelNode"), HasSubstr("(1/1)"));
}

TEST_F(TaskList, TheStoryPanelGivesWayToTheListWhenTheMainChainEnds) {
    constexpr int kLastMain = 10077;
    // The test depends on this row closing the chain; with a next task the panel would rightly
    // stay.
    ASSERT_EQ(row(kLastMain).next_id, 0);
    setAttr("role_lev", 90);
    // Reports the task as finished and then takes it off the list, as two messages. Between and
    // after them no next task is sent.
    const auto handIn = [this](int id) {
        receive(proto::U15008{.task_id = proto::fit(id)});
        receive(proto::U15012{.task_id = proto::fit(id)});
    };

    // A task with a next one holds the panel until that one arrives.
    hold({{.id = kTalk}, {.id = kSide}});
    handIn(kTalk);
    // The next task of kTalk never arrives here, yet the panel waits for it instead of flickering
    // over to the list.
    EXPECT_TRUE(story().isShow());

    hold({{.id = kLastMain}, {.id = kSide}});
    EXPECT_TRUE(story().isShow());
    handIn(kLastMain);
    EXPECT_FALSE(story().isShow());
    ASSERT_TRUE(list().isShow());
    EXPECT_THAT(entries(), ElementsAre(kSide, 0));
}

TEST_F(TaskList, TheListShowsWhenTheTasksArriveBeforeTheScreen) {
    // The tasks now arrive with no screen to hear about them, so the panel has to fetch them from
    // the controller when it opens.
    MainView::instance->close();
    hold({{.id = kSide}});
    MainView::instance->open();
    runUntil([] { return MainView::instance->isOpen(); });
    settle();
    EXPECT_TRUE(list().isShow());
    EXPECT_THAT(entries(), ElementsAre(kSide, 0));
}

TEST_F(TaskList, AnEntryGrowsWithItsGoalAndTheListCountsItsHeight) {
    setAttr("role_lev", 70);
    // Changed before the tasks arrive, so that the entry is built with the long text.
    config::edit(config::TaskData).DATA1[kSide].desc =
        "沿着溪水往上走，穿过竹林与石桥，在山神庙前找到守庙的老人，问清妖物的去处";
    hold({{.id = kSide}, {.id = kDaily}});
    shot("long goal");

    const engine::ListView& view = *list().taskListView();
    const engine::Node& entry = *view.getItem(0);
    // The node carries only the layout; its owner is the item whose getHeight() is checked below.
    const auto& item = dynamic_cast<const TaskItem&>(LayoutOwner::ownerOf(entry));
    ASSERT_EQ(support::childrenOf<engine::RichText>(entry).size(), 1U);
    const engine::RichText& goal = *support::childrenOf<engine::RichText>(entry).front();
    const float lines = goal.getVirtualRendererSize().height;
    // Above 54, so the goal really runs over several lines; a short one would let the checks below
    // pass without any growth.
    ASSERT_GT(lines, 3 * 18);
    // The goal hangs from its position, and the background holds all of its lines.
    EXPECT_GE(goal.getPosition().y - lines, 0);
    // The background must grow with the entry, since it is also the part that takes the tap.
    EXPECT_EQ(entry.findChild("Panel_5")->getContentSize().height, entry.getContentSize().height);
    EXPECT_GT(entry.findChild("titleBox")->getPosition().y, goal.getPosition().y);
    // The height follows from the goal's rendered lines plus a fixed 30 for the rest: lines of 80
    // would give 110.
    EXPECT_FLOAT_EQ(item.getHeight(), lines + 30);

    // The ring entry below starts where the long one ends.
    const engine::Node& next = *view.getItem(1);
    // Heights count upwards, so the lower entry's top edge, its position plus its height, may
    // touch the upper entry's position but not pass it.
    EXPECT_LE(next.getPosition().y + next.getContentSize().height, entry.getPosition().y);
}

TEST_F(TaskList, ALockedTaskShowsItsLevelAndAReachedOneItsCount) {
    // Five levels short of the 30 that kSide asks for.
    setAttr("role_lev", 25);
    hold({{.id = kSide, .value = 0}});
    EXPECT_THAT(textOf("TaskPanelNode"), HasSubstr("可继续任务"));
    EXPECT_FALSE(isShown("btn_1_1"));
    // The change of level alone must redraw the entry; no new task message follows.
    setAttr("role_lev", 30);
    EXPECT_THAT(textOf("TaskPanelNode"), HasSubstr("0/2"));
}

TEST_F(TaskList, ARingEntryOpensARewardWindowForEachTapOnceItsCountIsReached) {
    setAttr("role_lev", 70);
    hold({{.id = kDaily, .value = 10}, {.id = kGuild}});
    // The entry shows the ring under way, 1 of 20, and not the 10 kills, which already meet the
    // goal of this ring.
    EXPECT_THAT(textOf("TaskPanelNode"), HasSubstr("1/20"));
    tapEntry(config::TaskType::Daily);
    tapEntry(config::TaskType::Daily);
    // The flag holds the kind of task being carried on automatically, 3 for daily and 4 for guild,
    // and the check box follows it.
    EXPECT_EQ(tasks().getAutoFlag(), 3);
    // Finds the box again at each call, so the check does not lean on a node kept from before a
    // redraw.
    const auto box = [](config::TaskType type) {
        return dynamic_cast<engine::CheckBox*>(
            list().getTaskItemByType(type)->findChild("titleBox")->findChild("autoCheckBox"));
    };
    EXPECT_TRUE(box(config::TaskType::Daily)->isSelected());

    tapEntry(config::TaskType::Guild);  // its count is not reached: it runs instead
    EXPECT_EQ(tasks().getAutoFlag(), 4);
    EXPECT_FALSE(box(config::TaskType::Daily)->isSelected());
    advance(10.5);
    // Two taps opened two windows, and both hand in after their countdown even though the flag has
    // meanwhile moved on to the guild ring.
    EXPECT_THAT(handIns(), ElementsAre(kDaily, kDaily));
}

TEST_F(TaskList, ARingEntryFollowsTheNextTaskOfItsRing) {
    setAttr("role_lev", 70);
    hold({{.id = kDaily}});
    // The report names a task that was never added. The entry of the daily ring must take it over,
    // since the tap below has to act on the talk goal and not on the old kills.
    receive(proto::U15000{.id = kDailyTalk, .value = 0});
    tapEntry(config::TaskType::Daily);
    EXPECT_FALSE(isOpen("TaskMainComplateUI"));  // a talk goal never opens the ring window
    EXPECT_EQ(list().getTaskItemByType(config::TaskType::Daily) != nullptr, true);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Adds nothing to the fixture; it only gives the tests below a suite name of their own.
class TaskPanels : public TaskList {};

TEST_F(TaskPanels, TheHangItemSaysThereIsNoTargetAndHidesItsFlyButton) {
    setAttr("role_lev", 70);
    hold({{.id = kDaily}});
    const engine::ListView& view = *list().taskListView();
    const engine::Node& hang = *view.getItem(view.getItemCount() - 1);
    // The hang item stands for no task, hence the tag 0.
    EXPECT_EQ(hang.getTag(), 0);
    EXPECT_THAT(textsOfNode(hang), HasSubstr("暂无|暂无"));
    EXPECT_FALSE(hang.findChild("titleBox")->findChild("btn_1_1")->isVisible());
}

TEST_F(TaskPanels, TheListSlidesAwayForTheChatAndComesBackUnlessThePlayerClosedIt) {
    hold({{.id = kSide}});
    sys::fire(TaskEvent::TASK_MAIN_PANEL_HIDE);
    // Leaves time for the slide to end, as the buttons are checked in their final state.
    advance(0.2);
    EXPECT_TRUE(isShown("openButton"));
    sys::fire(TaskEvent::TASK_MAIN_PANEL_SHOW);
    advance(0.2);
    EXPECT_TRUE(isShown("closeButton"));

    tap("closeButton");
    advance(0.2);
    // The same event that brought the list back above must do nothing now, because the player
    // closed the list by hand; only the open button undoes that.
    sys::fire(TaskEvent::TASK_MAIN_PANEL_SHOW);
    advance(0.2);
    EXPECT_FALSE(isShown("closeButton"));
    tap("openButton");
    advance(0.2);
    EXPECT_TRUE(isShown("closeButton"));
    tap("teamButton");
    EXPECT_TRUE(isShown("teamLayer"));
    EXPECT_FALSE(isShown("taskListView"));
    EXPECT_EQ(textOf("teamLayer"), "点击此处创建或加入队伍") << "members show once the team is reported";
    shot("team");
    tap("taskButton");
    EXPECT_TRUE(isShown("taskListView"));
}

TEST_F(TaskPanels, ATaskWithoutAPlaceRunsInsteadOfFlying) {
    setAttr("role_lev", 70);
    hold({{.id = kSide}});  // a goal that another feature counts has no place to fly to
    // Asks to fly to the side task. With no place to go it starts the task instead, so the flag
    // still becomes 2 and no P12024 is sent.
    tasks().autoFlyByType(2);
    EXPECT_FALSE(peer().hasSent<proto::P12024>());
    EXPECT_EQ(tasks().getAutoFlag(), 2);

    std::vector<int> started;
    sys::Scope scope;
    scope.listen(TaskEvent::TASK_START_BY_ID, [&](int taskId) { started.push_back(taskId); });
    engine::Node& shoes =
        *list().getTaskItemByType(config::TaskType::Branch)->findChild("titleBox")->findChild("btn_1_1");
    // Shown by hand so that the tap can reach the button; what is tested is that its handler also
    // falls back to starting the task.
    shoes.setVisible(true);
    tap(shoes);
    EXPECT_FALSE(peer().hasSent<proto::P12024>());
    EXPECT_THAT(started, testing::ElementsAre(kSide));
}

TEST_F(TaskPanels, QuickCompletionAsksAndThenPaysForOneRingOrTheRest) {
    setAttr("role_lev", 70);
    setAttr("assets_gold", 1000);
    // Four rings of type 3 are done today, which makes the fifth the one under way.
    receive(proto::U15022{.type = 3, .num = 4});
    hold({{.id = kDaily}});
    EXPECT_THAT(textOf("TaskPanelNode"), HasSubstr("5/20"));  // the ring under way today
    auto& ring = getClass<TaskDailyItem>(*list().getTaskItemByType(config::TaskType::Daily));
    // Asks for all the rings left: 20 less the 4 done is 16, and at 5 each that costs 80, well
    // within the 1000 held.
    ring.btnClickTwo();
    settle();
    EXPECT_THAT(screenText(), HasSubstr("是否花费80元宝"));  // 16 rings left at 5 each
    tap("confirmButton");
    // In the message, num 1 stands for all the remaining rings and num 0, checked below, for a
    // single one. It is not a number of rings.
    EXPECT_EQ(sent<proto::P15021>().num, 1);
    ring.btnClickOne();
    settle();
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P15021>().num, 0);
    EXPECT_EQ(sent<proto::P15021>().type, 3);
}

TEST_F(TaskPanels, FinishedTasksLightThePaintingsParts) {
    hold({{.id = kKill}});
    struct Case {
        config::TaskRow::Plot plot;
        int parts;
    };
    // Without a part of its own the count follows from the step: step 20 lights two parts and step
    // 19 one. A part that is set wins over the step, so 3 lights three at the same step 20.
    for (const auto& [plot, parts] : {Case{{.chapter = 2, .step = 20}, 2}, Case{{.chapter = 2, .step = 19}, 1},
                                      Case{{.chapter = 2, .step = 20, .part = 3}, 3}}) {
        config::edit(config::TaskData).DATA1[10040].polt = plot;
        story().updatePaintView(10040);
        EXPECT_EQ(story().litParts(), parts);
    }
    // Three parts are still lit from the last case, so this also shows that a task without a story
    // puts them out.
    story().updatePaintView(kSide);  // no story
    EXPECT_EQ(story().litParts(), 0);
}

}  // namespace
}  // namespace game
