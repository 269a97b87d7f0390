/*
 * Drives the opening and daily first charge windows in a running client: a test lists events,
 * sends an event's record, opens a window, then reads named nodes and the messages that taps send
 * out. Both windows are addressed as FirstChargeUI and reached through one base type, so a test
 * closes one opening before it starts the next. What a tier shows follows from the config rows and
 * from the charged gold and claimed ids of the record, and a claim shows on screen once the
 * server's result arrives. Tests that need tiers of their own edit the config table before they
 * send the record.
 */
#include <gmock/gmock.h>

#include "data/cfg/ActSrvData.h"
#include "data/proto/proto_308.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/openActivity/FirstChargeView.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using proto::U30804;
using proto::U30806;
using testing::ElementsAre;

// A claim id is the event id times 10000 plus the row id: tier 2 of event 1000 is 10000002, and
// tier 1 of event 1100 is 11000001.
constexpr uint32_t kOpening = 1000;
constexpr uint32_t kDaily = 1100;

class FirstCharge : public support::InGame {
protected:
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    void list(std::vector<proto::ActTerm> terms) { receive(proto::U30802{.type = 1, .list = std::move(terms)}); }
    /// The event's record: `charged` gold so far, and the tiers claimed.
    void record(uint32_t event, int64_t charged, std::vector<uint32_t> claimed = {}, uint16_t day = 1) {
        // The day goes both into the record's current day and into its single progress entry, so
        // the charged gold counts for the day being played.
        U30804 data{.id = event, .now = day, .list = {{.value = proto::fit(charged), .day = day}}};
        for (const uint32_t lib : claimed) data.his.push_back({.lib = lib});
        receive(data);
    }
    void openOpening() {
        FuncOpenConfig::open("fun_open_firstCharge", {});
        settle();
    }
    // Goes straight to the controller instead of through a function entry, and tests use it before
    // any record has come.
    void openDaily() {
        OpenActivityCtrl::instance->openEveryFirstView();
        settle();
    }
    FirstChargeView& opening() { return OpenActivityCtrl::instance->view<OpenFirstChargeView>(); }
    FirstChargeView& daily() { return OpenActivityCtrl::instance->view<EveryFirstChargeView>(); }

    std::string at(std::string_view name) { return fmt::format("FirstChargeUI/{}", name); }
    bool shows(std::string_view name) { return isShown(at(name)); }
    std::vector<int> dots() {
        std::vector<int> lit;
        for (int k = 1; k <= 3; ++k)
            if (shows(fmt::format("red_point_{}", k))) lit.push_back(k);
        return lit;
    }
    /// The action shown: "claim", "recharge" or "stamp", or empty for none.
    std::string action() {
        // Names are appended, so two actions visible at once give a joined word such as
        // "claimrecharge" and fail the comparison.
        std::string shown;
        if (shows("reward_btn")) shown += "claim";
        if (shows("recharge_btn")) shown += "recharge";
        if (shows("already_img")) shown += "stamp";
        return shown;
    }
    int cellsShown() {
        int shown = 0;
        // Cells are numbered from 1 to 8, which is why the expected count is capped at 8.
        for (int k = 1; k <= 8; ++k) shown += shows(fmt::format("itemReward{}", k)) ? 1 : 0;
        return shown;
    }
};

TEST_F(FirstCharge, OpensOnTheFirstClaimableTierAndAClaimResultMovesOnOrStampsTheTier) {
    list({{.id = kOpening, .end_time = now() + 86400}});
    // Tier 1 claimed, tier 2 reached, tier 3 (498 yuan) still 398 yuan away.
    record(kOpening, 1000, {10000001});
    openOpening();
    ASSERT_TRUE(isOpen("FirstChargeUI"));
    EXPECT_EQ(opening().curTab(), 2);
    EXPECT_EQ(action(), "claim");
    EXPECT_THAT(dots(), ElementsAre(2));
    EXPECT_TRUE(shows("kaifu_2"));
    EXPECT_FALSE(shows("kaifu_1"));
    EXPECT_FALSE(find<engine::Button>(at("Button_2")).isEnabled());  // the selected look
    // The daily window shows its countdown in this node; here it stays hidden although the event
    // has an end time.
    EXPECT_FALSE(shows("t_2"));
    EXPECT_FALSE(shows("every_title_img"));
    shot("opening");

    tap(at("reward_btn"));
    EXPECT_EQ(sent<proto::P30805>().lib, 10000002);
    // The window waits for the server: a second touch claims again.
    tap(at("reward_btn"));
    EXPECT_EQ(countSent<proto::P30805>(), 2);

    // The result stamps tier 2 without changing the tab. Tier 1 was claimed before and tier 3 is
    // out of reach, so no dot remains.
    receive(U30806{.id = kOpening, .lib = 10000002});
    EXPECT_EQ(opening().curTab(), 2);
    EXPECT_EQ(action(), "stamp");
    EXPECT_THAT(dots(), ElementsAre());

    // An unreached tier offers the recharge screen and says what is missing; the window stays.
    tap(at("Button_3"));
    EXPECT_EQ(opening().curTab(), 3);
    EXPECT_EQ(action(), "recharge");
    EXPECT_EQ(textOf(at("need_txt")), "还需充值：398元");
    shot("opening-short");
    tap(at("recharge_btn"));
    settle();
    EXPECT_TRUE(isOpen("ChargeUI"));
    EXPECT_TRUE(opening().isOpen());

    // Closing forgets the tier: every opening starts again from the first claimable one, else tier 1.
    opening().close();
    settle();
    EXPECT_FALSE(opening().curTab());
    // 5000 gold reach the 4980 of tier 3 and all three tiers are claimed, so none is claimable and
    // the window falls back to tab 1.
    record(kOpening, 5000, {10000001, 10000002, 10000003});
    openOpening();
    EXPECT_EQ(opening().curTab(), 1);
    EXPECT_EQ(action(), "stamp");
    shot("opening-first");
}

TEST_F(FirstCharge, TheNamePlatePowerAndCellsFollowTheTierRow) {
    struct Case {
        config::ShowName name;
        int64_t power;
        size_t gains;
        std::string plate;  ///< "plain", "steps" or empty for none.
        size_t glyphs;
    };
    // A number above zero picks the plate with steps, one glyph to a digit: 12 gives two and 7
    // gives one. Zero gives the plain plate, and an empty name gives none even with the number 5.
    const std::vector<Case> cases = {
        {{"神兵·青霜", 12}, 8800, 3, "steps", 2},
        {{"坐骑·追风", 7}, 0, 8, "steps", 1},
        {{"羽翼·流光", 0}, 100, 1, "plain", 0},
        {{"", 5}, 100, 6, "", 0},
    };
    auto& rows = config::edit(config::ActSrvData).openFirstCharge;
    // A copy, because the table is overwritten in each pass and a reference into it would not
    // survive that.
    const config::FirstChargeRow model = rows.front();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name.text);
        config::FirstChargeRow row = model;
        row.show_name = each.name;
        row.power = each.power;
        // The same gain is repeated to reach the wanted count, as only the number of cells is
        // checked.
        row.gain.assign(each.gains, model.gain.front());
        rows = {row};
        record(kOpening, 0);
        openOpening();
        EXPECT_EQ(shows("name_mc_1"), each.plate == "plain");
        EXPECT_EQ(shows("name_mc_2"), each.plate == "steps");
        if (each.plate == "steps") {
            EXPECT_EQ(find(at("steps_num")).getChildren().size(), each.glyphs);
            EXPECT_EQ(textOf(at("show_name_txt_2")), each.name.text);
        }
        EXPECT_EQ(shows("power"), each.power != 0);
        EXPECT_EQ(cellsShown(), std::min<size_t>(each.gains, 8));
        // One tier: one tab.
        EXPECT_TRUE(shows("Button_1"));
        EXPECT_FALSE(shows("Button_2"));
        // Closing drops the chosen tab, so the next pass opens the window afresh with its own row.
        opening().close();
        settle();
    }
}

TEST_F(FirstCharge, AFigureThenASkeletonPutsTheShowcaseBackWhereAndAsLargeAsItWas) {
    auto& rows = config::edit(config::ActSrvData).everydayFirstCharge;
    rows.clear();
    // Tier 1 moves the showcase by (30, -20) and scales it to 150 percent. Tier 2 sets neither, so
    // an offset left behind by tier 1 would show up there.
    rows.push_back({.base = 1100,
                    .id = 1,
                    .day = 1,
                    .value = {10},
                    .tab_name = "充值1元",
                    .model_id = 2001,
                    .pos_x = 30,
                    .pos_y = -20,
                    .scale = 150});
    rows.push_back({.base = 1100, .id = 2, .day = 1, .value = {100}, .tab_name = "充值10元", .model_id = 1});
    list({{.id = kDaily, .end_time = now() + 3600}});
    record(kDaily, 0);
    openDaily();
    engine::Node& container = find(at("model_container"));
    // The resting position is worked back from the shifted one, since tier 1 is already on show
    // when the container is first read.
    const engine::Vec2 home = container.getPosition() - engine::Vec2{30, -20};
    EXPECT_FLOAT_EQ(container.getScale().x, 1.5f);
    // A layout with two tiers hides its third tab.
    EXPECT_FALSE(shows("Button_3"));
    EXPECT_TRUE(shows("price_img_1"));
    EXPECT_TRUE(shows("Image_14"));
    shot("daily-figure");

    tap(at("Button_2"));
    EXPECT_EQ(container.getPosition(), home);
    EXPECT_FLOAT_EQ(container.getScale().x, 1.0f);
    EXPECT_FALSE(container.getChildren().empty());
    EXPECT_TRUE(shows("price_img_2"));
    EXPECT_FALSE(shows("price_img_1"));
}

TEST_F(FirstCharge, WithoutTiersTheWindowShowsNoTabsShowcaseOrActionsAndANewDayNeverKeepsATierPastItsEnd) {
    list({{.id = kDaily, .end_time = now() + 3600}});
    // Tapped before the event's record: nothing to select.
    openDaily();
    ASSERT_TRUE(daily().isOpen());
    EXPECT_FALSE(daily().curTab());
    for (const char* hidden : {"Button_1", "Button_2", "Button_3", "reward_btn", "recharge_btn", "already_img",
                               "name_mc_1", "name_mc_2", "power", "itemReward1", "price_img_1"})
        EXPECT_FALSE(shows(hidden)) << hidden;
    EXPECT_TRUE(find(at("model_container")).getChildren().empty());

    // Day 1's three tiers, all claimed: the window stays on the one the player chose.
    record(kDaily, 1000, {11000001, 11000002, 11000003});
    // The window has been open since before the record. With no tier claimable, the record makes
    // it select tab 1.
    EXPECT_EQ(daily().curTab(), 1);
    tap(at("Button_3"));
    EXPECT_EQ(daily().curTab(), 3);

    // A day with one tier left.
    auto& rows = config::edit(config::ActSrvData).everydayFirstCharge;
    // Of day 2, just the rows whose id leaves 1 when divided by 3 remain. Tab 3, chosen on day 1,
    // then has no tier behind it, and the new record must bring the selection back to tab 1.
    std::erase_if(rows, [](const config::FirstChargeRow& row) { return row.day == 2 && row.id % 3 != 1; });
    record(kDaily, 0, {}, 2);
    EXPECT_EQ(daily().curTab(), 1);
    EXPECT_EQ(action(), "recharge");
    EXPECT_THAT(dots(), ElementsAre());
}

TEST_F(FirstCharge, TheDailyTiersAreTheRowsOfTheEventOnItsDayEvenWhereTwoEventsShareADayNumber) {
    list({{.id = kDaily, .end_time = now() + 3600}, {.id = 1101, .end_time = now() + 7200}});
    record(kDaily, 1000);
    openDaily();
    EXPECT_EQ(daily().curTab(), 1);
    tap(at("reward_btn"));
    EXPECT_EQ(sent<proto::P30805>().lib, 11000001);
    daily().close();
    settle();

    // The second week's day 1: its own rows, rated by its own claims.
    record(1101, 1000, {11010001});
    openDaily();
    EXPECT_EQ(daily().curTab(), 2);
    EXPECT_EQ(action(), "claim");
    tap(at("reward_btn"));
    EXPECT_EQ(sent<proto::P30805>().lib, 11010002);
    receive(U30806{.id = 1101, .lib = 11010002});
    tap(at("Button_2"));
    EXPECT_EQ(action(), "stamp");
    daily().close();
    settle();

    // Back to the first week's record: its tiers were not touched by the second's claim.
    record(kDaily, 1000);
    openDaily();
    // This record of 1100 holds no claims, so tier 1 is selected again and tier 2 is still
    // claimable, although 11010002 was granted to the other event.
    EXPECT_EQ(daily().curTab(), 1);
    tap(at("Button_2"));
    EXPECT_EQ(action(), "claim");
}

TEST_F(FirstCharge, TheDailyCountTellsTheClockToTheEventsEndAndStopsAtZero) {
    struct Case {
        uint32_t left;
        std::string shown;
        std::string aSecondLater;  ///< The opening may take a tick of the clock.
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 90061 are a day, an hour, a minute and a
    // second; the text leaves the day out and does not pad the hour.
    for (const Case& each : {Case{3725, "活动剩余时间：01:02:05", "活动剩余时间：01:02:04"},
                             Case{90061, "活动剩余时间：1:01:01", "活动剩余时间：1:01:00"}}) {
        list({{.id = 1101, .end_time = now() + each.left}});
        record(1101, 0);
        openDaily();
        EXPECT_THAT(textOf(at("t_2")), testing::AnyOf(each.shown, each.aSecondLater));
        shot("daily");
        daily().close();
        settle();
    }
    // 1100 counts before 1101.
    list({{.id = 1101, .end_time = now() + 60}, {.id = kDaily, .end_time = now() + 2}});
    openDaily();
    EXPECT_THAT(textOf(at("t_2")), testing::AnyOf("活动剩余时间：00:00:02", "活动剩余时间：00:00:01"));
    // The clock runs past the end, and the text keeps the last second that it counted.
    advance(5);
    EXPECT_EQ(textOf(at("t_2")), "活动剩余时间：00:00:01");
    daily().close();
    settle();

    // Neither listed: no end to count to.
    list({{.id = kOpening, .end_time = now() + 60}});
    // The new list replaces the earlier one, so 1101 is gone too, although it had time left.
    openDaily();
    EXPECT_FALSE(shows("t_2"));
}

}  // namespace
}  // namespace game
