/*
 * Runs the schedule page, its controller and the main screen's event buttons against a virtual
 * clock and server messages. Two sources decide what a row shows: the clock puts the running flag
 * on it, while the server's status record lets the player join. Tests that change a row's days or
 * hours edit the config, call initCfg() to rebuild today's list, and then read the list or open
 * the page.
 */
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_166.h"
#include "data/proto/proto_168.h"
#include "engine/ui/ImageView.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/activeHall/ActiveHallView.h"
#include "game/activity/ActivityCtrl.h"
#include "game/base/Hud.h"
#include "game/common/ActivityRows.h"
#include "game/common/CommonCtrl.h"
#include "game/operate/OperateCtl.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using config::ACTIVITY::ACT_STATUS_ACTIVE;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kPeachFeast = 3;  // 12:00 to 12:30
constexpr int kBeastHunt = 4;   // 16:00 to 16:30
constexpr int kMammon = 2;      // 15:00 to 15:30
constexpr int kEscort = 5;      // from the second day
constexpr int kGuildBox = 10;   // 20:30 to 21:00
constexpr int64_t kDay = 86400;

/// The virtual clock starts on a Tuesday at noon, the server's first day.
class Schedule : public support::InGame {
protected:
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 55}});
        // Opens the page's entry from level 1, so the role's level 55 is enough. Assigning through
        // the Unlock reference replaces just that part of the config row.
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4["ActiveHall"]) = {
            config::UnlockType::Level, 1};
        peer().clearSent();
    }

    static ActiveHallCtrl& ctrl() { return *ActiveHallCtrl::instance; }
    static ActiveHallView& page() {
        return static_cast<ActiveHallView&>(ActiveHallCtrl::instance->getView("ActiveHall"));
    }
    void open(const Value& param = {}) {
        CommonCtrl::instance->openContainer("ActiveHall", param);
        settle();
    }
    // Reports one activity as active, as the server would. The clock stays where it is, so a
    // status can be active outside the row's hours.
    void run(int actId) {
        receive(proto::U16800{{.act_id = static_cast<int16_t>(actId), .act_status = ACT_STATUS_ACTIVE, .end_ts = 0}});
    }
    static std::vector<int> todayIds() {
        std::vector<int> ids;
        for (const config::ActivityRow* row : ctrl().getTodayList()) ids.push_back(row->id);
        return ids;
    }
    std::vector<std::string> listedNames() {
        std::vector<std::string> names;
        for (int i = 0; findNode(fmt::format("ListView/{}", i)); ++i) {
            names.push_back(textOf(fmt::format("ListView/{}/nameLabel", i)));
        }
        return names;
    }
};

TEST_F(Schedule, KeepsTodaysRowsAndRebuildsThemOnANewDay) {
    // This list is not in order of time: id 4 starts at 16:00 and stands before id 2 at 15:00. The
    // page sorts its own copy by start. The escort is missing because it begins on the second day.
    EXPECT_THAT(todayIds(), ElementsAre(3, 4, 2, 1, kGuildBox));
    EXPECT_EQ(ctrl().getCFGlistByType(3).size(), 1u);
    EXPECT_TRUE(ctrl().getCFGlistByType(99).empty());
    EXPECT_EQ(ctrl().getActState(3).code, ActiveHallRules::ActState::Running);
    EXPECT_EQ(ctrl().getActState(2).code, ActiveHallRules::ActState::Upcoming);
    // Starts are seconds since midnight, here 16:00 for the beast hunt.
    EXPECT_EQ(ctrl().getActState(2).start, 16 * 3600);
    EXPECT_EQ(ActiveHallCtrl::getActTimeStr(config::ACT_HALL_TYPE::WORLD_BOSS), "每天10:00，14:00，16:00，22:00开启");
    // A type without rows gives an empty text, and an unknown id below gives null.
    EXPECT_EQ(ActiveHallCtrl::getActTimeStr(config::ACT_HALL_TYPE{99}), "");
    EXPECT_EQ(getCFGbyActId(404), nullptr);

    // The clock notices the new date at the sync after the one that brought it.
    const int64_t tomorrow = sys::Time::instance->getServerTime() + kDay;
    sys::Time::instance->setServerTime(tomorrow);
    EXPECT_THAT(todayIds(), ElementsAre(3, 4, 2, 1, kGuildBox));
    // One second more is enough: this second sync sees the new date and rebuilds the list, which
    // brings in the escort on the server's second day.
    sys::Time::instance->setServerTime(tomorrow + 1);
    EXPECT_THAT(todayIds(), ElementsAre(3, 4, 2, 1, kEscort, 6, kGuildBox));  // a Wednesday
}

TEST_F(Schedule, NextActivitiesAreThoseOfTheNearestStartStillAhead) {
    const auto nextIds = [] {
        std::vector<int> ids;
        for (const config::ActivityRow* row : ActivityCtrl::getNextAct()) ids.push_back(row->id);
        return ids;
    };
    // The feast started at noon and is no longer ahead, so the nearest start is 15:00.
    EXPECT_THAT(nextIds(), ElementsAre(kMammon));

    // Moves the feast to 15:00 so that two rows share the nearest start; both are expected, in the
    // list's order.
    config::edit(config::ActiveHallData).DATA1.at(0).time = {{15, 0, {}}, {15, 20, {}}};
    ctrl().initCfg();
    EXPECT_THAT(nextIds(), ElementsAre(kPeachFeast, kMammon));

    // The virtual clock stands at noon, so twelve hours back is the midnight that the times below
    // are counted from.
    const int64_t midnight = sys::Time::instance->getServerTime() - 12 * 3600;
    sys::Time::instance->setServerTime(midnight + 15 * 3600);
    // At 15:00 sharp the rows that start then no longer count as ahead, and 16:00 is next.
    EXPECT_THAT(nextIds(), ElementsAre(kBeastHunt));
    sys::Time::instance->setServerTime(midnight + 20 * 3600 + 1);
    EXPECT_THAT(nextIds(), ElementsAre(kGuildBox));
    sys::Time::instance->setServerTime(midnight + 20 * 3600 + 30 * 60 + 1);
    // Once the last start of the day has passed the result is empty; it does not reach into
    // tomorrow.
    EXPECT_THAT(nextIds(), testing::IsEmpty());
}

TEST_F(Schedule, OpensOnTheRunningRowAndLetsThePlayerJoinOnlyWhileItIsOpen) {
    std::vector<int> opened;
    // Declared after the vector its listener writes to, so it is destroyed before that vector.
    sys::Scope scope;
    scope.listen(MainEvent::OPEN_VIEW, [&](const OpenedView& view) { opened.push_back(view.id.asInt()); });
    run(kPeachFeast);
    open();

    EXPECT_THAT(opened, ElementsAre(61));
    // Sorted by start, unlike getTodayList(): 12:00, 15:00 and 16:00 lead, and the guild box at
    // 20:30 ends the list.
    EXPECT_THAT(listedNames(), ElementsAre("蟠桃宴", "财神到", "狩猎凶兽", "镇妖塔", "宗门宝箱"));
    EXPECT_EQ(textOf("ListView/0/timeLabel"), "12:00 - 12:30");
    EXPECT_EQ(textOf("ListView/0/timeLabel_0"), "每天");
    EXPECT_TRUE(isShown("ListView/0/flag"));
    EXPECT_TRUE(isShown("ListView/0/selectFlag"));
    EXPECT_FALSE(isShown("ListView/1/flag"));
    EXPECT_EQ(textOf("detail/nameLabel"), "蟠桃宴");
    EXPECT_TRUE(isShown("Item_4"));
    // Joining is possible because run() reported the feast as active before the page was opened.
    EXPECT_TRUE(find<engine::Widget>("joinBtn").isEnabled());
    EXPECT_TRUE(isShown("titleBG"));
    shot("running");

    tap("ListView/1");
    EXPECT_EQ(textOf("detail/nameLabel"), "财神到");
    EXPECT_FALSE(isShown("ListView/0/selectFlag"));
    EXPECT_TRUE(isShown("Item_1"));
    // The feast filled at least four item nodes and this row fills one, so nodes left over from
    // the previous selection have to be hidden.
    EXPECT_FALSE(isShown("Item_2"));
    // No status was received for this activity, so it cannot be joined.
    EXPECT_FALSE(find<engine::Widget>("joinBtn").isEnabled());

    tap("Button_1");
    EXPECT_THAT(screenText(), HasSubstr("财神会不时撒下铜钱"));
}

/// A role that the main screen shows the schedule's buttons to, and that has claimed the level achievements.
class ScheduleOnTheMainScreen : public Schedule {
protected:
    // Replaces the parent's set-up instead of extending it: the level is 101 and the unlock row
    // keeps its configured condition.
    void SetUp() override {
        boot();
        enterWorld({{"role_lev", 101}});
        receive(proto::U16601{{{101}, {102}, {103}}});
        AchievementCtrl::instance->getAchieveMentClose();
        settle();
    }
};

TEST_F(ScheduleOnTheMainScreen, TheButtonOfARunningFeastOpensTheScheduleAtItsRow) {
    // A second activity runs as well, so the page has to open at the tapped button's row. The
    // number in the node path is the activity's id.
    run(kBeastHunt);
    run(kPeachFeast);
    tap("activityNode/3/button");
    EXPECT_TRUE(isOpen("ActiveHallUI"));
    EXPECT_EQ(page().getSelected()->id, kPeachFeast);
}

TEST_F(ScheduleOnTheMainScreen, AnEventThatEndsOrIsStoppedTakesItsIconAway) {
    run(kBeastHunt);
    run(kPeachFeast);
    run(kMammon);
    ASSERT_TRUE(isShown("activityNode/4/button"));
    // Stopped: back to idle, with no settlement.
    receive(proto::U16800{{.act_id = kBeastHunt, .act_status = config::ACTIVITY::ACT_STATUS_IDEL, .end_ts = 0}});
    EXPECT_FALSE(isShown("activityNode/4/button"));
    receive(proto::U16800{{.act_id = kMammon, .act_status = config::ACTIVITY::ACT_STATUS_SETTLEMENT, .end_ts = 0}});
    EXPECT_FALSE(isShown("activityNode/2/button"));
    // The feast is still active, so taking the other two icons away must leave its button in
    // place.
    EXPECT_TRUE(isShown("activityNode/3/button"));
}

TEST_F(Schedule, SelectsTheAskedActivityOrElseTheFirstRow) {
    // The parameter is the activity's id, and it wins over the feast, whose hours are running.
    open(kBeastHunt);
    EXPECT_EQ(textOf("detail/nameLabel"), "狩猎凶兽");
    EXPECT_EQ(page().getSelected()->id, kBeastHunt);
    CommonCtrl::instance->cleanView();
    settle();
    // Closing the container drops the selection, so the next opening starts afresh.
    EXPECT_EQ(page().getSelected(), nullptr);

    open(404);
    EXPECT_EQ(textOf("detail/nameLabel"), "蟠桃宴");
}

TEST_F(Schedule, ShowsTheDaysOfRowsHeldOnSomeDaysOnly) {
    // Late in the afternoon, when the feast and the god of wealth are over and the hunt runs.
    sys::Time::instance->setServerTime(sys::Time::instance->getServerTime() + 4 * 3600 + 600);
    auto& rows = config::edit(config::ActiveHallData).DATA1;
    // Each edit keeps its row on today's list: today is a Tuesday, it is the server's first day,
    // and merge days do not limit a server that is not merged. The indexes are config positions,
    // so at(1), the hunt, shows up as list row 2 after sorting.
    rows.at(1).week = {2, 6, 7};
    rows.at(2).open_day = Value::list({1, 3});
    rows.at(3).merge_day = Value::list({2, 4});
    ctrl().initCfg();
    open();
    EXPECT_EQ(textOf("ListView/1/timeLabel_0"), "开服第1、3天");
    EXPECT_EQ(textOf("ListView/2/timeLabel_0"), "每周二、六、日");
    EXPECT_EQ(textOf("ListView/3/timeLabel_0"), "合服第2、4天");
    // No status was received in this test, so the flag comes from the clock alone.
    EXPECT_TRUE(isShown("ListView/2/flag"));
    shot("days");
}

TEST_F(Schedule, JoiningAPlaceWalksThereAndClosesTheContainerAtOnce) {
    // Gives the feast a place on the map as its target. Days and hours stay the same, so today's
    // list needs no rebuild.
    config::edit(config::ActiveHallData).DATA1.at(0).urlInfo = {{kStartMap, 3600, 3820}};
    run(kPeachFeast);
    open();
    tap("joinBtn");
    // Checked straight after the tap, without a further settle(), since the container must close
    // at once and not when the walk ends.
    EXPECT_FALSE(isOpen("InterfaceUI"));
    EXPECT_TRUE(OperateCtl::instance->isFindingWay());
}

TEST_F(Schedule, ADayWithoutRowsSelectsNothing) {
    config::edit(config::ActiveHallData).DATA1.clear();
    // Without the rebuild the controller would go on serving the list made when the world was
    // entered.
    ctrl().initCfg();
    open();
    EXPECT_TRUE(isOpen("ActiveHallUI"));
    EXPECT_EQ(findNode("ListView/0"), nullptr);
    // The page still opens, but with nothing selected the detail part is hidden.
    EXPECT_FALSE(isShown("detail"));
    EXPECT_EQ(page().getSelected(), nullptr);
}

}  // namespace
}  // namespace game
