/*
 * Checks when a story's talk opens, how long it stays and what holds it back, by adding monsters
 * to the scene and moving the clock. The first fixture removes the task limit of the first story
 * so that its tests see the timing alone. The last test runs on the plain in-game fixture and sets
 * the main task itself to see the limit work.
 */
#include "data/cfg/PlotData.h"
#include "data/proto/proto_150.h"
#include "game/plot/PlotCtrl.h"
#include "game/plot/PlotView.h"
#include "support/InGame.h"

namespace {

using namespace game;
using support::InGame;

constexpr int kSwordSpirit = 10106;

struct Plot : InGame {
    void SetUp() override {
        InGame::SetUp();
        // The main task is not held here, so the first story plays whatever it is.
        config::edit(config::PlotData).plot.at(0).limit.reset();
    }
    static bool isTalking() { return PlotCtrl::instance->view<PlotView>().isOpen(); }
};

TEST_F(Plot, AStoryMonsterBringsItsLineAfterTheDelayAndTheLineGoesAgain) {
    addMonster(kSwordSpirit);
    // The checks at 0.9 and 1.1 seconds close in on a delay of about one second.
    advance(0.9);
    EXPECT_FALSE(isTalking());
    advance(0.2);
    ASSERT_TRUE(isTalking());
    EXPECT_EQ(textOf("PlotUI"), "何人擅闯剑冢？先问过我手中这柄残剑！");
    advance(0.8);
    shot("plotTalk");
    advance(2.5);
    EXPECT_FALSE(isTalking());
}

TEST_F(Plot, TheLastOfSeveralMonstersSetsTheTimeAndATalkOnScreenIsNotCut) {
    addMonster(kSwordSpirit);
    advance(0.5);
    addMonster(kSwordSpirit, {300, 0});
    // The second monster came at 0.5 and started the delay again: at 1.4 seconds after the first
    // one the talk is still closed, and at 1.6 it is open.
    advance(0.9);
    EXPECT_FALSE(isTalking());
    advance(0.2);
    EXPECT_TRUE(isTalking());
    addMonster(kSwordSpirit, {400, 0});
    advance(1.1);
    EXPECT_TRUE(isTalking());
    advance(2);
    EXPECT_FALSE(isTalking()) << "the second trigger fell while the first talk showed";
}

TEST_F(Plot, ABlockedStoryLeavesAPendingTalkAlone) {
    config::edit(config::PlotData).plot.at(1).limit = config::GuideLimit{.kind = 4, .value = 10009};
    addMonster(kSwordSpirit);
    addMonster(kBoss);
    // The blocked story must neither open nor cancel the delay that the first monster started.
    advance(1.1);
    EXPECT_TRUE(isTalking());
}

TEST_F(Plot, AStoryOfSeveralLinesClosesAfterTheLastAndAnEmptyOneAtOnce) {
    config::edit(config::PlotData).plot.at(0).plot = {1, 3, 4};
    addMonster(kSwordSpirit);
    advance(1.1);
    ASSERT_TRUE(isTalking());
    // The three lines together last about eight seconds: the talk is still open after 7.8 and
    // closed 0.3 later.
    advance(7.8);
    EXPECT_TRUE(isTalking());
    advance(0.3);
    EXPECT_FALSE(isTalking());

    PlotCtrl::instance->openView(99);
    settle();
    EXPECT_FALSE(isTalking());
    // Without lines there is nothing to show, so the story has to close in the same step that
    // opens it.
    config::edit(config::PlotData).plot.at(0).plot.clear();
    PlotCtrl::instance->openView(1);
    settle();
    EXPECT_FALSE(isTalking());
}

}  // namespace

namespace {

using namespace game;
using support::InGame;

TEST_F(InGame, AStoryPlaysOnlyAtItsPointOfTheMainStory) {
    const auto holdMainTask = [&](uint32_t id) {
        receive(proto::U15002{.task_list = {{.id = id}}});
        settle();
    };
    holdMainTask(10002);
    addMonster(10106);
    advance(1.1);
    EXPECT_FALSE(PlotCtrl::instance->view<PlotView>().isOpen());

    holdMainTask(10003);
    // The trigger is a monster's arrival, so the new task needs a second monster; the first one
    // does not start the story afterwards.
    addMonster(10106, {300, 0});
    advance(1.1);
    EXPECT_TRUE(PlotCtrl::instance->view<PlotView>().isOpen());
}

}  // namespace
