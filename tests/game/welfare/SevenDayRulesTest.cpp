/*
 * Checks the seven-day reward page's rules without opening the page: which day is selected, what
 * figure or effect a day displays, and what power number it shows. The showcase tests need the
 * shipped tables, because a last-day model is looked up there, while the other rules work on their
 * arguments alone.
 */
#include <gmock/gmock.h>

#include "data/cfg/OutlookData.h"
#include "game/welfare/SevenDayRules.h"
#include "support/ShippedTables.h"

namespace game::seven_day {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kClaimed = 1;
constexpr int kClaimable = 2;
constexpr int kComing = 3;

// Days count from 1, and the second argument is the current selection. An unclaimed day overrides
// it, so 6 becomes 3. With all claimed, a selection of 4 stays, and 0, meaning none yet, falls to
// day 7.
TEST(SevenDayRules, TheSelectionIsTheFirstUnclaimedDayOrStaysOnceAllAreClaimed) {
    EXPECT_EQ(pickDay({kComing, kComing, kComing, kComing, kComing, kComing, kComing}, 0), 1);
    EXPECT_EQ(pickDay({kClaimed, kClaimed, kClaimable, kComing, kComing, kComing, kComing}, 6), 3);
    EXPECT_EQ(pickDay({kClaimed, kClaimed, kClaimed, kClaimed, kClaimed, kClaimed, kClaimed}, 4), 4);
    EXPECT_EQ(pickDay({kClaimed, kClaimed, kClaimed, kClaimed, kClaimed, kClaimed, kClaimed}, 0), 7);
}

class SevenDayShowcases : public testing::Test {
protected:
    void SetUp() override { support::loadShippedTables(); }
    static config::WelfareSevenRow row(std::string model, std::string effect, std::string ratio, config::Point offset) {
        return {
            .model_id = std::move(model), .effect_id = std::move(effect), .ratio = std::move(ratio), .offset = offset};
    }
};

// A window figure stands at home plus offset, raised by 140: 220 + 180 - 140 = 260, and 220 + 5 -
// 140 = 85. A beauty gets the same raise without home, giving -140, and an effect takes its offset
// as it is. An empty ratio reads as 0.
TEST_F(SevenDayShowcases, EachDayStandsItsModelOrPlaysItsEffect) {
    const engine::Vec2 home{400, 220};
    const config::OutlookRow& look = config::OutlookData.DATA1.at(204);
    const DayShowcase last = showcaseOf(7, row("204", "", "70", {0, 180}), home);
    EXPECT_THAT(last.record, ElementsAre(4, look.res_xy, look.res_xx, 400, 260, 70)) << "men's look first";
    EXPECT_FALSE(last.isEffect);

    const DayShowcase effect = showcaseOf(1, row("", "30041", "", {-10, -40}), home);
    EXPECT_THAT(effect.record, ElementsAre(3, 30041, -10, -40, 0));
    EXPECT_TRUE(effect.isEffect);

    EXPECT_THAT(showcaseOf(3, row("2054", "", "", {5, 5}), home).record, ElementsAre(2, 2054, 405, 85, 0))
        << "before the last day, a model is its own window figure";
    EXPECT_THAT(showcaseOf(3, row("4", "", "50", {0, 0}), home).record, ElementsAre(1, 4, 0, -140, 50))
        << "a beauty stands within her holder";
    EXPECT_THAT(showcaseOf(7, row("999999", "", "", {}), home).record, IsEmpty()) << "no such appearance";
    EXPECT_THAT(showcaseOf(2, row("", "", "", {}), home).record, IsEmpty());
}

// Text that is empty or not a number gives 0, the same as a written zero, so one test for a
// positive value decides the display.
TEST(SevenDayRules, ThePowerShowsOnlyForAPositiveNumber) {
    EXPECT_EQ(powerOf({.desc = "66666"}), 66666);
    EXPECT_EQ(powerOf({.desc = "0"}), 0);
    EXPECT_EQ(powerOf({.desc = ""}), 0);
    EXPECT_EQ(powerOf({.desc = "lots"}), 0);
}

}  // namespace
}  // namespace game::seven_day
