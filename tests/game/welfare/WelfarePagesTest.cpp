/*
 * Checks what the welfare pages and the seven-day window show and send, going by widget paths as a
 * player would see them. Records go in through line and claim replies through answer; a tap on a
 * button is then followed by expectClaim, which checks the request and clears the sent list for
 * the next step. Later records often arrive while a page is open, so the tests cover redrawing as
 * well as the first showing. The seven-day fixtures build on the same helpers, one opening the
 * window directly and one going through its button on the main screen.
 */
#include <gmock/gmock.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/WelfareSigninData.h"
#include "data/proto/proto_301.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/effect/Effect.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfarePagesTexts.h"
#include "game/welfare/WelfareSevenDayView.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "support/Unlocks.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::HasSubstr;

class WelfarePages : public support::InGame {
protected:
    // An empty bag is reported first, since a claim is held back when the bag has no room.
    void SetUp() override {
        support::InGame::SetUp();
        receive(support::bagOf({}));
    }

    static WelfareCtrl& ctrl() { return *WelfareCtrl::instance; }

    // type picks the record: 1 level, 2 online, 3 daily sign-in, 4 sign-in tiers, 7 seven days.
    // condition is its number, such as seconds online for type 2, and his lists the ids already
    // claimed.
    void line(uint8_t type, uint32_t condition, std::initializer_list<uint16_t> his) {
        proto::U30102 record{.type = type, .condition = condition};
        for (const uint16_t id : his) record.his.push_back({id});
        receive(record);
    }
    void openHall(int tab) {
        ctrl().openView(tab);
        settle();
    }
    // A res of 1 accepts the claim and 0 refuses it.
    void answer(uint8_t type, uint16_t id, uint16_t res) { receive(proto::U30104{.type = type, .id = id, .res = res}); }
    bool enabled(std::string_view path) { return find<engine::Button>(path).isEnabled(); }
    bool hasDot(std::string_view path) { return util::Tools::hasRedPoint(find(path)); }
    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    // Looks for an Effect among the direct children only; one nested deeper would not count.
    bool glows(std::string_view path) {
        const auto& children = find(path).getChildren();
        return std::ranges::any_of(children, [](const auto& child) { return dynamic_cast<Effect*>(child.get()); });
    }
    // The assertion on the first line leaves this helper, not the calling test. Clearing the sent
    // list at the end lets a later check for no claim, or for a single one, start from nothing.
    void expectClaim(uint8_t type, uint16_t id) {
        ASSERT_TRUE(hasSent<proto::P30103>());
        const auto claim = sent<proto::P30103>();
        EXPECT_EQ(claim.type, type);
        EXPECT_EQ(claim.id, id);
        peer().clearSent();
    }

    // row is the position in the list from 0, not the row's id. The two drift apart once claimed
    // rows move to the end.
    static std::string online(int row, std::string_view part) {
        return fmt::format("WelfareHall/listView/{}/{}", row, part);
    }
    static std::string level(int row, std::string_view part) {
        return fmt::format("WelfareHall/listView/{}/{}", row, part);
    }
    // Cells are named by day and count from 1, unlike the list rows.
    static std::string cell(int day, std::string_view part) { return fmt::format("WelfareHall/cell_{}/{}", day, part); }
};

TEST_F(WelfarePages, OnlineRowTurnsClaimableByTheClockAndMovesLastOnceClaimed) {
    // 290 seconds show as 4 whole minutes; ten more make 300 and reach the first row's five.
    line(2, 290, {});
    openHall(2);
    EXPECT_EQ(textOf("WelfareHall/timeText"), "今日累计在线 4 分钟");
    EXPECT_FALSE(enabled(online(0, "getBtn"))) << "5 minutes not reached";

    advance(10);
    EXPECT_EQ(textOf("WelfareHall/timeText"), "今日累计在线 5 分钟");
    ASSERT_TRUE(enabled(online(0, "getBtn"))) << "claimable with no reply";
    EXPECT_TRUE(hasDot("WelfareHall/Button_2"));
    shot("online");

    // The whole screen text is kept so that a refusal which put up any message would show as a
    // difference.
    const std::string before = screenText();
    tap(online(0, "getBtn"));
    expectClaim(2, 1);
    answer(2, 1, 0);
    EXPECT_TRUE(enabled(online(0, "getBtn"))) << "a refusal leaves the row claimable";
    EXPECT_EQ(screenText(), before) << "and shows nothing";

    // A second passes so that the next tap counts as one of its own and is not dropped as a repeat
    // of the earlier one.
    advance(1);
    tap(online(0, "getBtn"));
    tap(online(0, "getBtn"));
    EXPECT_EQ(countSent<proto::P30103>(), 1) << "a double tap sends one claim";
    expectClaim(2, 1);
    answer(2, 1, 1);
    // The line has four rows, so position 3 is the last. Position 0 now holds the next row, which
    // still has its button.
    EXPECT_FALSE(isShown(online(3, "getBtn")));
    EXPECT_TRUE(isShown(online(3, "gotImg"))) << "the claimed row goes last";
    EXPECT_TRUE(isShown(online(0, "getBtn")));
}

TEST_F(WelfarePages, AClaimThatTheBagHasNoRoomForSendsNothing) {
    receive(support::bagOf({}, 1));
    // Ten minutes online make the first row claimable, so the bag is what stops the claim.
    line(2, 600, {});
    openHall(2);
    tap(online(0, "getBtn"));
    advance(1);
    EXPECT_FALSE(hasSent<proto::P30103>());
    EXPECT_THAT(screenText(), HasSubstr("背包空间不足"));
}

TEST_F(WelfarePages, LevelRowsShowTheirRewardsAndTheirStates) {
    setAttr("role_lev", 100);
    line(1, 0, {1});
    openHall(1);
    // Rows 2 and 3 are claimable, 4 on locked, 1 claimed.
    EXPECT_TRUE(enabled(level(0, "getBtn")));
    EXPECT_TRUE(enabled(level(1, "getBtn")));
    EXPECT_TRUE(isShown(level(1, "item_3")));
    EXPECT_FALSE(isShown(level(1, "item_4"))) << "row 3 has three rewards";
    EXPECT_TRUE(isShown(level(2, "getBtn")));
    EXPECT_FALSE(enabled(level(2, "getBtn")));
    EXPECT_FALSE(isShown(level(2, "gotImg")));
    shot("level");
    // Position 1 holds row 3, as the claimed row 1 has moved to the end.
    tap(level(1, "getBtn"));
    expectClaim(1, 3);
    answer(1, 3, 1);
    // With row 3 gone to the back, row 2 stays first and the locked row 4 moves up to position 1.
    EXPECT_EQ(textOf(level(0, "nameText")), "70级");
    EXPECT_FALSE(enabled(level(1, "getBtn")));

    setAttr("role_lev", 110);  // a level reached while the page shows
    EXPECT_TRUE(enabled(level(1, "getBtn")));
    EXPECT_EQ(textOf(level(1, "nameText")), "一转10级") << "the rows keep their order";
}

TEST_F(WelfarePages, TheRewardsCountsReadAtTheSizeOfAFullCellsThoughTheCellsAreSmall) {
    setAttr("role_lev", 100);
    line(1, 0, {});
    openHall(1);
    // Counts the numbers really checked. Without it the loops could skip every cell and the test
    // would still pass.
    int counted = 0;
    for (int row = 0; row < 3; ++row) {
        for (int item = 1; item <= 5; ++item) {
            const std::string path = level(row, fmt::format("item_{}", item));
            if (!isShown(path) || !isShown(path + "/number")) continue;
            const engine::Node& cell = find(path);
            const auto& number = find<engine::Text>(path + "/number");
            ++counted;
            EXPECT_LT(cell.getScale().x, 1);
            // The number undoes the scale of its cell: in a cell at 0.5 it would have to stand at
            // 2.
            EXPECT_FLOAT_EQ(cell.getScale().x * number.getScale().x, 1) << path;
            // Both widths are in the cell's own units, so the enlarged number still has to fit
            // inside the cell.
            EXPECT_LE(number.getContentSize().width * number.getScale().x, cell.getContentSize().width) << path;
        }
    }
    EXPECT_GT(counted, 0) << "the first rows give more than one of something";
}

TEST_F(WelfarePages, BeforeAnyRecordTheFirstCellSignsAndATierShowsWhatItGives) {
    openHall(4);
    EXPECT_TRUE(isShown(cell(1, "signBtn")));
    EXPECT_TRUE(hasDot(cell(1, "signBtn")));
    // The month comes from the server's time turned into the device's local date. tm_mon counts
    // from 0, hence the 1 added below.
    const std::tm date = engine::Clock::instance->localDate(sys::Time::instance->getServerTime());
    EXPECT_EQ(textOf("WelfareHall/monthNum"), std::to_string(date.tm_mon + 1));
    tap("WelfareHall/btn_1");
    EXPECT_FALSE(hasSent<proto::P30103>()) << "no sign-ins counted yet";
    EXPECT_THAT(screenText(), HasSubstr(config::ItemData.DATA1.at(3000101).name));
}

TEST_F(WelfarePages, TodaysCellSignsInAndThenOffersTheSecondClaim) {
    // Five days are signed and state 0 says that today is not, so today is cell 6.
    line(3, 0, {1, 2, 3, 4, 5});
    line(4, 5, {});
    openHall(4);
    EXPECT_TRUE(isShown(cell(6, "signBtn")));
    EXPECT_TRUE(hasDot(cell(6, "signBtn")));
    EXPECT_TRUE(isShown(cell(5, "tick")));
    EXPECT_EQ(frameOf(cell(5, "frame")), "frame_6.png");
    EXPECT_FALSE(isShown(cell(7, "signBtn")));
    EXPECT_EQ(textOf(cell(6, "dayText")), config::lang.format(WelfarePagesTexts::kCellDay, 6));
    shot("sign");
    tap(cell(6, "signBtn"));
    expectClaim(3, 6);

    // State 2 with day 6 in the list: today is signed, and its cell stays 6 instead of moving on
    // to 7.
    line(3, 2, {1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(isShown(cell(6, "signBtn")));
    EXPECT_TRUE(isShown(cell(6, "tick")));
    ASSERT_TRUE(isShown(cell(6, "againBtn")));
    EXPECT_FALSE(hasDot(cell(6, "againBtn")));
    tap(cell(6, "againBtn"));
    advance(1);
    EXPECT_FALSE(hasSent<proto::P30103>()) << "the second claim is not open";
    EXPECT_THAT(screenText(), HasSubstr(config::lang[WelfarePagesTexts::kSecondNotOpen]));

    // State 3 opens the second claim. It is sent as type 5 with the same day, although its state
    // arrives in the type 3 record.
    line(3, 3, {1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(hasDot(cell(6, "againBtn")));
    tap(cell(6, "againBtn"));
    expectClaim(5, 6);
    // State 4 means both claims are taken, so the button goes.
    line(3, 4, {1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(isShown(cell(6, "againBtn")));
}

TEST_F(WelfarePages, TheCalendarHasTheDevicesMonthAndNeverHidesTodaysCell) {
    // 2026-04-10 at noon, UTC+8: a month of 30 days.
    support::TestEngine::clock().setWallSeconds(1'775'793'600);
    line(3, 0, {});
    openHall(4);
    EXPECT_TRUE(isShown(cell(30, "frame")));
    EXPECT_FALSE(isShown(cell(31, "frame")));

    // The server has counted 30 sign-ins while the device is in February.
    support::TestEngine::clock().setWallSeconds(1'771'387'200);  // 2026-02-18
    line(3, 0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
    openHall(4);
    // 29 days are claimed, so today is cell 30. The calendar runs to the larger of the month's 28
    // days and today's cell, which gives 30 and leaves 31 hidden.
    EXPECT_TRUE(isShown(cell(30, "signBtn"))) << "today's cell shows though the device's month has 28 days";
    EXPECT_FALSE(isShown(cell(31, "frame")));

    // The next day's record comes while the page shows.
    line(3, 0, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
    // With 30 days claimed today is cell 31, so the open page has to add a cell that was hidden
    // when it was drawn.
    EXPECT_TRUE(isShown(cell(31, "signBtn")));
}

TEST_F(WelfarePages, TiersShowTheirStateAndATapClaimsOrShowsWhatTheyGive) {
    // Eight sign-ins reach tiers 1 to 3 but not 4. Tier 1 is claimed, so the glow belongs to 2 and
    // 3.
    line(4, 8, {1});
    openHall(4);
    EXPECT_TRUE(isShown("WelfareHall/get_1"));
    EXPECT_FALSE(glows("WelfareHall/btn_1"));
    EXPECT_TRUE(glows("WelfareHall/btn_2"));
    EXPECT_TRUE(glows("WelfareHall/btn_3"));
    EXPECT_FALSE(glows("WelfareHall/btn_4"));
    EXPECT_EQ(frameOf("WelfareHall/bg_4"), "background_19.png");
    EXPECT_EQ(frameOf("WelfareHall/bg_3"), "background_18.png");
    EXPECT_EQ(textOf("WelfareHall/countText"), "8");

    tap("WelfareHall/btn_2");
    expectClaim(4, 2);
    tap("WelfareHall/btn_1");
    expectClaim(4, 1);  // a claimed tier is claimed again; the server answers

    line(4, 8, {1, 2});
    EXPECT_TRUE(isShown("WelfareHall/get_2"));
    EXPECT_FALSE(glows("WelfareHall/btn_2"));

    tap("WelfareHall/btn_4");
    // A tier that is not reached sends nothing and shows its reward instead.
    EXPECT_FALSE(hasSent<proto::P30103>());
    EXPECT_THAT(screenText(), HasSubstr(config::ItemData.DATA1.at(3000104).name));
    shot("tier-tip");
}

// Adds the seven-day window to the page helpers. It is a window of its own, so its paths start
// from another root than the hall's.
class SevenDays : public WelfarePages {
protected:
    void open() {
        ctrl().openSeventView();
        settle();
    }
    static std::string part(std::string_view name) { return fmt::format("WelfareSevenDayPanel/{}", name); }
    bool selected(int day) { return isShown(part(fmt::format("select_{}", day))); }
};

TEST_F(SevenDays, TheWindowOpensOnTheFirstUnclaimedDayAndFollowsTheRecords) {
    // Three days are reached and two claimed, which makes day 3 both the first unclaimed day and
    // claimable.
    line(7, 3, {1, 2});
    open();
    EXPECT_TRUE(selected(3));
    EXPECT_TRUE(enabled(part("rewardBtn")));
    EXPECT_TRUE(find<engine::Button>(part("rewardBtn")).isBright());
    EXPECT_FALSE(isShown(part("power"))) << "days 1 to 6 show no power";
    shot("day-3");

    // Day 5 lies beyond the three reached, so its button is dimmed. A claimed day such as day 1
    // shows a picture in place of the button.
    tap(part("normal_5"));
    EXPECT_TRUE(selected(5));
    EXPECT_FALSE(enabled(part("rewardBtn")));
    tap(part("normal_1"));
    EXPECT_TRUE(isShown(part("gotImg")));
    EXPECT_FALSE(isShown(part("rewardBtn")));

    // The button claims the selected day, so day 3 has to be picked again before it is tapped.
    tap(part("normal_3"));
    tap(part("rewardBtn"));
    expectClaim(7, 3);
    // Moving to day 6 first makes the jump to day 4 visible when the next record comes.
    tap(part("normal_6"));
    EXPECT_FALSE(isShown(part("got_3")));
    line(7, 3, {1, 2, 3});
    EXPECT_TRUE(selected(4)) << "a new record picks the first unclaimed day again";
    EXPECT_FALSE(selected(6));
    for (const int day : {1, 2, 3}) EXPECT_TRUE(isShown(part(fmt::format("got_{}", day)))) << "claimed: " << day;
    EXPECT_FALSE(isShown(part("got_4")));
}

TEST_F(SevenDays, TheLastDayStandsItsAppearanceWithItsPower) {
    line(7, 9, {1, 2, 3, 4, 5, 6});
    open();
    ASSERT_TRUE(selected(7)) << "a count above 7 counts as 7";
    const engine::Node& holder = find(part("modelNode"));
    EXPECT_EQ(holder.getPosition(), engine::Vec2(400, 260));
    EXPECT_FLOAT_EQ(holder.getScale().x, 0.7f);
    // The holder's place and scale alone would not show that an appearance was put into it.
    EXPECT_FALSE(holder.getChildren().empty());
    EXPECT_THAT(textOf(part("power")), HasSubstr("66666"));
    shot("day-7");
}

TEST_F(SevenDays, WithoutARecordDayOneIsDimmed) {
    // With no record the window still opens, on day 1, with its button shown but disabled.
    open();
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(enabled(part("rewardBtn")));
    EXPECT_TRUE(isShown(part("rewardBtn")));
}

class SevenDaysOnTheHud : public SevenDays {
protected:
    // Replaces the inherited setup instead of extending it: functions are unlocked before the
    // world is entered, so that the main screen has the button to tap.
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        enterWorld();
        peer().clearSent();
    }
};

TEST_F(SevenDaysOnTheHud, TheButtonOpensTheWindowAndLeavesOnceEveryDayIsClaimed) {
    line(7, 7, {1, 2, 3, 4, 5, 6});
    engine::Node* entry = FuncOpenConfig::findButton("fun_open_seven");
    ASSERT_TRUE(entry);
    tap(*entry);
    EXPECT_TRUE(isOpen("WelfareSevenDayPanel"));
    tap(part("closeBtn"));
    EXPECT_FALSE(isOpen("WelfareSevenDayPanel"));

    // The seventh claim ends the activity. settle lets the main screen catch up before the button
    // is looked for, and findButton then returns null.
    line(7, 7, {1, 2, 3, 4, 5, 6, 7});
    settle();
    EXPECT_FALSE(FuncOpenConfig::findButton("fun_open_seven"));
}

}  // namespace
}  // namespace game
