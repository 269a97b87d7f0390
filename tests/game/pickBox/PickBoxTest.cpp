/*
 * Drives the box picking event through its running state, its map and the server's progress
 * reports, and checks the panel, the automatic tasks and the requests that follow. runEvent and
 * goTo set the two conditions, and a progress report with boxes left then opens the panel. The
 * panel closes when all boxes are picked, when the map is left, when the event is reported over or
 * when its own clock runs out. Automatic tasks stop on the box map during the event, so tests that
 * close the panel also look at whether the tasks run again.
 */
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "data/cfg/NoticeData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_307.h"
#include "game/base/NoticeEvent.h"
#include "game/jump/JumpManager.h"
#include "game/operate/OperateCtl.h"
#include "game/pickBox/PickBoxCtrl.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/task/TaskCtrl.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr int kFieldMap = 1001;
constexpr int kBoxMap = 1007;
constexpr int kBossMap = 1104;
constexpr int kBox = 12016;
constexpr std::string_view kPanel = "PickBoxSceneView";

class PickBox : public support::InGame {
protected:
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    void goTo(int mapId) {
        changeScene(mapId);
        settle();
    }
    // Looks the row up by type because the message needs its id. The end is a server time counted
    // from now, and the status is a separate field, so a test can end the event by either.
    void runEvent(int64_t secondsLeft, int8_t status = config::ACTIVITY::ACT_STATUS_ACTIVE) {
        const auto row = std::ranges::find(config::ActiveHallData.DATA1, config::ACTIVITY::ACT_TYPE_PICK_BOX,
                                           &config::ActivityRow::type);
        ASSERT_NE(row, config::ActiveHallData.DATA1.end());
        receive(proto::U16800{
            {.act_id = proto::fit(row->id), .act_status = status, .end_ts = proto::fit(now() + secondsLeft)}});
    }
    // Reports the idle status with an end time of now, in place of waiting for the clock.
    void endEvent() { runEvent(0, config::ACTIVITY::ACT_STATUS_IDEL); }
    static bool autoTasks() { return TaskCtrl::instance->isAutoDoTask(); }
};

TEST_F(PickBox, OnTheMapDuringTheEventTheProgressBringsThePanelAndAllPickedEndsIt) {
    // The event must be running before the map is entered, since the entry decides what is asked:
    // both requests during the event, the progress alone outside it.
    runEvent(600);
    goTo(kBoxMap);
    EXPECT_TRUE(hasSent<proto::P30701>());
    EXPECT_TRUE(hasSent<proto::P30703>());
    // The tasks stop on entering the map, before any progress has come and while the panel is
    // still closed.
    EXPECT_FALSE(autoTasks());
    EXPECT_FALSE(isOpen(kPanel)) << "it waits for the progress";

    receive(proto::U30702{.max = 20, .num = 5});
    ASSERT_TRUE(isOpen(kPanel));
    EXPECT_EQ(textOf("processText"), "5/20");
    for (const char* covered : {"TaskPanelNode", "GuideTaskPanelNode", "MapPanelNode"}) {
        EXPECT_FALSE(isShown(covered)) << covered << " would stand over the panel";
    }
    const std::string timeLeft = textOf("PickBoxSceneView/timeText");
    // The times are compared as text, which follows their order as long as both bounds are written
    // with the same width. The ten seconds of slack cover the map change.
    EXPECT_TRUE(timeLeft >= util::Tools::formatTime2(590) && timeLeft <= util::Tools::formatTime2(600)) << timeLeft;
    EXPECT_TRUE(isShown("box_item_2"));
    EXPECT_FALSE(isShown("box_item_3")) << "a box gives two rewards";
    EXPECT_TRUE(isShown("target_item_3"));
    receive(proto::U30704{.time = proto::fit(now() + 30)});
    shot("picking");

    receive(proto::U30702{.max = 20, .num = 6});
    EXPECT_EQ(textOf("processText"), "6/20");
    // 20 of 20 is the end: the panel goes, the tasks run again and the covered nodes return.
    receive(proto::U30702{.max = 20, .num = 20});
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_TRUE(autoTasks());
    EXPECT_TRUE(isShown("TaskPanelNode"));
    EXPECT_TRUE(PickBoxCtrl::instance->isFinished());
}

TEST_F(PickBox, TheCountdownPlateHidesForNoTimeAndAtItsEnd) {
    runEvent(600);
    goTo(kBoxMap);
    receive(proto::U30702{.max = 20, .num = 1});
    EXPECT_FALSE(isShown("timeImg")) << "no countdown told";
    receive(proto::U30704{.time = proto::fit(now() + 3)});
    EXPECT_TRUE(isShown("timeImg"));
    // The clock may have passed a second since the message was built, so 2 is as right as 3.
    EXPECT_THAT(textOf("secNum"), testing::AnyOf("3", "2"));
    advance(4.5);
    EXPECT_FALSE(isShown("timeImg"));
    receive(proto::U30704{.time = proto::fit(now() - 5)});
    EXPECT_TRUE(isShown("timeImg")) << "a time already past goes at the first tick";
    // 1.2 seconds hold one tick of a second, and that tick takes the plate away.
    advance(1.2);
    EXPECT_FALSE(isShown("timeImg"));
}

TEST_F(PickBox, LeavingTheMapOrTheEventsEndClosesThePanelAndTheTasksRunAgain) {
    runEvent(600);
    goTo(kBoxMap);
    receive(proto::U30702{.max = 20, .num = 1});
    goTo(kBossMap);
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_TRUE(autoTasks());

    goTo(kBoxMap);
    receive(proto::U30702{.max = 20, .num = 1});
    ASSERT_TRUE(isOpen(kPanel));
    // Entering the map sent a P30703 of its own. It is dropped so that the last check sees only
    // what the event's end causes.
    peer().clearSent();
    endEvent();
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_TRUE(autoTasks());
    EXPECT_TRUE(isShown("TaskPanelNode"));
    EXPECT_FALSE(hasSent<proto::P30703>());
}

TEST_F(PickBox, ThePanelsOwnClockClosesItWhenTheEventsTimeIsUp) {
    // No idle status is sent in this test, so the closing can come only from the two seconds
    // running out.
    runEvent(2);
    goTo(kBoxMap);
    receive(proto::U30702{.max = 20, .num = 1});
    ASSERT_TRUE(isOpen(kPanel));
    advance(3.5);
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_TRUE(autoTasks());
}

TEST_F(PickBox, AnUnfinishedProgressOpensThePanelAnywhereAndNothingAllowedCountsAsAllPicked) {
    // With 0 of 0 nothing is left to pick, which counts as finished and opens no panel.
    receive(proto::U30702{.max = 0, .num = 0});
    EXPECT_TRUE(PickBoxCtrl::instance->isFinished());
    EXPECT_FALSE(isOpen(kPanel));

    // Neither the event nor the map is set up here: 3 of 20 is enough to open the panel.
    receive(proto::U30702{.max = 20, .num = 3});
    EXPECT_TRUE(isOpen(kPanel)) << "on a field map far from the boxes";
    goTo(kFieldMap);
    EXPECT_FALSE(isOpen(kPanel));
}

TEST_F(PickBox, OutsideTheEventTheMapAsksForTheProgressOnceOnly) {
    goTo(kBoxMap);
    EXPECT_EQ(countSent<proto::P30701>(), 1);
    EXPECT_FALSE(hasSent<proto::P30703>());
    EXPECT_TRUE(autoTasks());
    // The progress is now known and complete, so entering the same map again must not raise the
    // count of requests.
    receive(proto::U30702{.max = 20, .num = 20});
    goTo(kBoxMap);
    EXPECT_EQ(countSent<proto::P30701>(), 1);
}

TEST_F(PickBox, ABoxRefusesOncePickingIsFinished) {
    std::vector<std::string> notices;
    sys::Scope scope;
    scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE, [&](const AtomNotice& notice) { notices.push_back(notice.atom); });
    runEvent(600);
    goTo(kBoxMap);
    LivethingObj& box = addMonster(kBox);
    receive(proto::U30702{.max = 20, .num = 20});
    peer().clearSent();
    // The tap on the box must end in a notice and not in a gather request. The list of sent
    // requests was emptied just before, so the map entry cannot disturb the check.
    tap(box.getLayer());
    EXPECT_FALSE(hasSent<proto::P13000>());
    EXPECT_THAT(notices, testing::Contains("notice_dig_num"));
}

TEST_F(PickBox, TheFoldedPanelLeavesOnlyItsTab) {
    runEvent(600);
    goTo(kBoxMap);
    receive(proto::U30702{.max = 20, .num = 1});
    tap("hideBtn");
    // The tab changes places with the panel when the folding movement is over, so both directions
    // wait 0.3 seconds.
    advance(0.3);
    EXPECT_FALSE(isShown("hideBtn"));
    EXPECT_TRUE(isShown("showBtn"));
    EXPECT_EQ(find("infoPanel").getPosition().x, 0) << "its right edge on the screen's left";
    tap("showBtn");
    advance(0.3);
    EXPECT_TRUE(isShown("hideBtn"));
}

TEST_F(PickBox, TheRemindersWayInLeadsThePlayerToTheBoxesAndAsksOnlyThere) {
    const auto row = std::ranges::find(config::ActiveHallData.DATA1, config::ACTIVITY::ACT_TYPE_PICK_BOX,
                                       &config::ActivityRow::type);
    ASSERT_NE(row, config::ActiveHallData.DATA1.end());
    setAttr("role_lev", 120);
    goTo(kFieldMap);
    peer().clearSent();
    // The same jump is made three times with different outcomes: outside the event it asks for the
    // progress and moves nobody, during the event it sends the player off, and on the box map it
    // asks again without moving.
    sys::JumpManager::jumpToView(row->deply);
    settle();
    EXPECT_TRUE(hasSent<proto::P30701>()) << "outside the event nobody is led anywhere";
    EXPECT_FALSE(hasSent<proto::P12024>() || OperateCtl::instance->isFindingWay());

    runEvent(600);
    peer().clearSent();
    sys::JumpManager::jumpToView(row->deply);
    settle();
    // The way may begin with a request to the server or with a walk, and either one counts as
    // setting off.
    EXPECT_TRUE(hasSent<proto::P12024>() || OperateCtl::instance->isFindingWay()) << "the player sets off";
    EXPECT_FALSE(hasSent<proto::P30701>()) << "no panel away from the boxes";

    goTo(kBoxMap);
    peer().clearSent();
    sys::JumpManager::jumpToView(row->deply);
    settle();
    EXPECT_TRUE(hasSent<proto::P30701>());
    EXPECT_FALSE(OperateCtl::instance->isFindingWay());
}

}  // namespace
}  // namespace game
