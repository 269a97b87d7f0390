/*
 * Plays the group-buy page against made-up event rows and checks the rules behind it. The page
 * tests feed rows and a buyers' record through the fixture, open the hall, then read widgets and
 * the requests that taps send. Row ids tie it together: the id a tap sends must be the one group()
 * gave that purchase or milestone, and claimed() answers with the same id. The last two tests call
 * TuanGouRules directly, with numbers that also explain the prices, slots and bar seen on the
 * page.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/CommonTexts.h"
#include "game/crossActivity/CrossTuanGouTexts.h"
#include "game/crossActivity/TuanGouRules.h"
#include "game/openActivity/OpenActivityTexts.h"
#include "game/operateActivity/PageScenario.h"
#include "game/shop/ShopTexts.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::HasSubstr;

// Row ids are built from this id, so it must stay small enough for kEvent * 10000 to fit in 32
// bits: 101800 gives 1018000000 and up.
constexpr uint32_t kEvent = 101800;
constexpr int kGroup = 5;
// The two price currencies behave differently on a tap: this one is checked against the gold held
// and asks for confirmation, while kBound is sent at once.
constexpr uint32_t kYuanbao = 1;
constexpr uint32_t kBound = 2;

uint32_t lib(uint32_t n) {
    return kEvent * 10000 + n;
}

/// Group g buys at row 10 g and pays its milestones at rows 10 g + 1 on, one for each count.
std::vector<proto::ActRow> group(uint32_t g, proto::ActItem price, std::string discount, std::vector<int> counts) {
    // The purchase and its milestones share this number as their type, which is also the type a
    // buyers' entry in the record carries. The purchase row differs by its value "0"; a
    // milestone's value is its buyer count.
    const std::string number = fmt::format("{}", g);
    std::vector<proto::ActRow> rows{{.lib_id = lib(10 * g),
                                     .type = number,
                                     .value = "0",
                                     .loss = {price},
                                     .gain = {{.base_id = 4110101, .quantity = 1}},
                                     .desc = std::move(discount)}};
    // Pre-incremented below, so the first milestone of group 1 is lib(11), next to its purchase at
    // lib(10). More than nine milestones would run into the next group's ids.
    uint32_t n = 10 * g;
    for (const int count : counts) {
        rows.push_back({.lib_id = lib(++n),
                        .type = number,
                        .value = fmt::format("{}", count),
                        .gain = {{.base_id = 3010003, .bind = 1, .quantity = 5}}});
    }
    return rows;
}

class CrossTuanGouPage : public PageScenario {
protected:
    // The order matters to the tests: rows first, then the record, then the hall, so the page
    // opens with both at hand. The record's id is filled in here, which lets callers pass an empty
    // one.
    void run(std::vector<std::vector<proto::ActRow>> groups, proto::U30804 record) {
        proto::U30851 rows{.act_id = kEvent};
        for (auto& one : groups) rows.libs.insert(rows.libs.end(), one.begin(), one.end());
        runEvent({.act_id = kEvent, .group = kGroup, .name = "跨服团购", .res_id = "9"}, rows);
        record.id = kEvent;
        data(record);
        openHall(kGroup);
    }
    static std::string part(int row, std::string_view widget) { return fmt::format("listView/{}/{}", row, widget); }
    int rowCount() {
        // Counts from 0 up to the first missing node, so it tells the length of an unbroken list.
        int n = 0;
        while (findNode(fmt::format("listView/{}", n))) ++n;
        return n;
    }
    double bar(int row) { return find<engine::LoadingBar>(part(row, "bar")).getPercent(); }
};

TEST_F(CrossTuanGouPage, AGroupShowsItsDiscountPricesAndBuyersAndTheListStopsAtAGap) {
    setAttr("assets_gold", 1000);
    // Group 3 is left out on purpose: the list ends after group 2 and group 4 is not shown, hence
    // two rows.
    run({group(1, {kYuanbao, 0, 300}, "5", {10, 20, 30, 40, 50, 60}), group(2, {kBound, 1, 880}, "8", {5}),
         group(4, {kYuanbao, 0, 100}, "", {1})},
        {.list = {{.type = 1, .value = 15}, {.type = 2, .value = 3}}});
    EXPECT_EQ(sent<proto::P30803>().id, kEvent);
    EXPECT_EQ(rowCount(), 2);
    // The discount is in tenths: 300 at 5 was 300 * 10 / 5 = 600 before, and 880 at 8 below was
    // 1100.
    EXPECT_EQ(textOf(part(0, "fullPriceText")), "原价：600");
    EXPECT_EQ(textOf(part(0, "priceText")), "现价：300");
    EXPECT_TRUE(isShown(part(0, "discountImg")));
    EXPECT_EQ(find<engine::TextAtlas>(part(0, "discountNum")).getString(), "5");
    EXPECT_EQ(textOf(part(0, "totalText")), config::lang.format(CrossTuanGouTexts::kTotal, 15));
    EXPECT_EQ(textOf(part(0, "count_1")), config::lang.format(OpenActivityTexts::kPlayersTab, 10));
    // 15 buyers are halfway between the milestones 10 and 20, so the bar is halfway from 14 to 22.
    EXPECT_NEAR(bar(0), 18, 1e-4);
    EXPECT_EQ(textOf(part(1, "fullPriceText")), "原价：1100");
    // One milestone stands in the last slot.
    EXPECT_FALSE(isShown(part(1, "reward_5")));
    EXPECT_TRUE(isShown(part(1, "reward_6")));
    EXPECT_EQ(textOf(part(1, "count_5")), "");
    shot("groups");
}

TEST_F(CrossTuanGouPage, AYuanbaoPriceIsConfirmedOrRefusedForShortGoldAndABoundOneGoesAtOnce) {
    // One short of the price, so the tap must be refused without a request; exactly 300 is enough
    // further down.
    setAttr("assets_gold", 299);
    // The discount "x" is not a number and counts as none: no badge, and the full price equals the
    // price.
    run({group(1, {kYuanbao, 0, 300}, "5", {10}), group(2, {kBound, 1, 200}, "x", {10})}, {});
    EXPECT_FALSE(isShown(part(1, "discountImg")));
    EXPECT_EQ(textOf(part(1, "fullPriceText")), "原价：200");

    tap(part(0, "buyBtn"));
    EXPECT_THAT(screenText(), HasSubstr(config::lang[CommonTexts::kGoldIsShort]));
    EXPECT_FALSE(hasSent<proto::P30805>());
    tap("cancelButton");

    setAttr("assets_gold", 300);
    tap(part(0, "buyBtn"));
    EXPECT_THAT(screenText(), HasSubstr(config::lang.format(ShopTexts::kFlashConfirm, 300)));
    EXPECT_FALSE(hasSent<proto::P30805>());
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P30805>().lib, lib(10));
    // Forgets the first purchase, so the next check can only be met by the second tap.
    peer().clearSent();

    tap(part(1, "buyBtn"));
    EXPECT_EQ(sent<proto::P30805>().lib, lib(20));
    // Sending the request does not lock the button; only the server's claim of lib(20) does.
    EXPECT_TRUE(find<engine::Button>(part(1, "buyBtn")).isEnabled()) << "until the server says so";
    claimed(kEvent, lib(20));
    EXPECT_FALSE(find<engine::Button>(part(1, "buyBtn")).isEnabled());
}

TEST_F(CrossTuanGouPage, MilestonesFillTheSlotsFromTheRightAndOpenOnlyForABuyer) {
    // 25 buyers reach the milestones 10 and 20, yet nothing can be taken, since the record has no
    // purchase by the player. Four milestones use slots 3 to 6.
    run({group(1, {kYuanbao, 0, 300}, "5", {10, 20, 30, 40})}, {.list = {{.type = 1, .value = 25}}});
    EXPECT_FALSE(isShown(part(0, "reward_2")));
    EXPECT_TRUE(isShown(part(0, "reward_3")));
    for (int slot = 1; slot <= 6; ++slot) EXPECT_FALSE(isShown(part(0, fmt::format("touch_{}", slot)))) << slot;

    // The history now holds the purchase row lib(10), which opens the reached milestones in slots
    // 3 and 4. Slot 5 needs 30 buyers and stays shut.
    data({.id = kEvent, .list = {{.type = 1, .value = 25}}, .his = {{.lib = lib(10)}}});
    EXPECT_TRUE(isShown(part(0, "touch_3")));
    EXPECT_TRUE(isShown(part(0, "touch_4")));
    EXPECT_FALSE(isShown(part(0, "touch_5")));
    EXPECT_TRUE(util::Tools::hasRedPoint(*findNode(part(0, "touch_3"))));
    tap(part(0, "touch_4"));
    // Slot 4 is the second milestone, so its row is lib(12).
    EXPECT_EQ(sent<proto::P30805>().lib, lib(12));
    claimed(kEvent, lib(12));
    EXPECT_TRUE(isShown(part(0, "got_4")));
    EXPECT_FALSE(isShown(part(0, "touch_4")));
}

TEST(TuanGouRules, AMissingOrNonPositiveDiscountIsNoneAndTheFullPriceIsRoundedDown) {
    struct Case {
        int64_t price, discount, full;
    };
    for (const Case& c : {Case{300, 5, 600}, Case{880, 8, 1100}, Case{300, 10, 300}, Case{300, 0, 300},
                          Case{300, -2, 300}, Case{100, 3, 333}}) {
        EXPECT_EQ(TuanGouRules::fullPrice(c.price, c.discount), c.full) << c.price << " at " << c.discount;
    }
    // A discount of 10 tenths stands for none, which keeps the full price equal to the price and
    // avoids a division by zero.
    EXPECT_EQ(TuanGouRules::discountOf(0), 10);
    EXPECT_EQ(TuanGouRules::discountOf(7), 7);
}

TEST(TuanGouRules, TheBarRunsToEachMilestonesStopAndEightPastItOnceReached) {
    const std::vector<int64_t> six{10, 20, 30, 40, 50, 60};
    const std::vector<int64_t> four{10, 20, 30, 40};
    struct Case {
        const std::vector<int64_t>* milestones;
        int64_t buyers;
        double percent;
    };
    // With six milestones the stops lie at 6, 22, 38, 54, 70 and 86, and a reached one adds 8. 59
    // buyers stand nine tenths of the way from 78 to 86, at 85.2; reaching the last fills the bar.
    // Four milestones start at the third stop, so 5 of 10 buyers give half of 38.
    for (const Case& c :
         {Case{&six, 0, 0}, Case{&six, 5, 3}, Case{&six, 10, 14}, Case{&six, 15, 18}, Case{&six, 59, 85.2},
          Case{&six, 60, 100}, Case{&six, 900, 100}, Case{&four, 5, 19}, Case{&four, 10, 46}, Case{&four, 0, 0}}) {
        EXPECT_NEAR(TuanGouRules::barPercent(c.buyers, *c.milestones), c.percent, 1e-9)
            << c.milestones->size() << " milestones, " << c.buyers << " buyers";
    }
    // Without milestones there is nothing left to reach, so the bar is full whatever the buyers.
    EXPECT_EQ(TuanGouRules::barPercent(3, std::vector<int64_t>{}), 100);
    // The first of four moves right by the two empty slots. Eight would put it before slot 1, so
    // it is held there.
    EXPECT_EQ(TuanGouRules::slotOf(1, 4), 3);
    EXPECT_EQ(TuanGouRules::slotOf(1, 8), 1);
}

}  // namespace
}  // namespace game
