/*
 * Checks the pure rules behind the marriage token, with no game running: which intimacy tier an
 * amount reaches, how that tier's rate raises the power and is written as a percent, and how full
 * the experience bar stands.
 */
#include <gtest/gtest.h>

#include "game/marry/MarryTokenRules.h"

namespace game {
namespace {

// Rates are in tenths of a percent, so 25 means 2.5%.
config::Rows<int, config::MarryTables::IntimacyTier> tiers() {
    config::Rows<int, config::MarryTables::IntimacyTier> rows;
    rows[1] = {.id = 1, .intimacy = 100, .rate = 10};
    rows[2] = {.id = 2, .intimacy = 520, .rate = 25};
    rows[3] = {.id = 3, .intimacy = 1314, .rate = 50};
    return rows;
}

TEST(MarryTokenTier, AThresholdMetCountsAsReachedAndTheNextIsTheFirstAboveOrTheLast) {
    struct Case {
        int64_t intimacy;
        int rate;
        int reached;
        int next;
    };
    const auto rows = tiers();
    // Thresholds are inclusive: 519 stays on tier 1 and 520 reaches tier 2. At the last tier next
    // is that tier itself, so with a filled table it is not null.
    for (const Case& c : {Case{0, 0, 0, 100}, Case{99, 0, 0, 100}, Case{100, 10, 1, 520}, Case{519, 10, 1, 520},
                          Case{520, 25, 2, 1314}, Case{1314, 50, 3, 1314}, Case{99999, 50, 3, 1314}}) {
        const IntimacyTier tier = intimacyTier(c.intimacy, rows);
        EXPECT_EQ(tier.rate, c.rate) << c.intimacy;
        EXPECT_EQ(tier.reachedId, c.reached) << c.intimacy;
        ASSERT_NE(tier.next, nullptr);
        EXPECT_EQ(tier.next->intimacy, c.next) << c.intimacy;
    }
    EXPECT_EQ(intimacyTier(50, {}).next, nullptr);
}

TEST(MarryTokenTier, TheRateRaisesThePowerAndReadsAsAPercentWithATenthOnlyWhereItHasOne) {
    EXPECT_EQ(tokenPower(1000, 25), 1025);
    // 999 * 1.025 is 1023.975; the fraction is dropped, not rounded.
    EXPECT_EQ(tokenPower(999, 25), 1023);
    EXPECT_EQ(tokenPower(1000, 0), 1000);
    EXPECT_EQ(ratePercent(25), "2.5%");
    EXPECT_EQ(ratePercent(20), "2%");
    EXPECT_EQ(ratePercent(15), "1.5%");
    EXPECT_EQ(ratePercent(0), "0%");
}

TEST(MarryTokenBar, AStepThatNeedsNoExperienceShowsFullInsteadOfDividing) {
    EXPECT_DOUBLE_EQ(stepPercent(30, 100), 30);
    EXPECT_DOUBLE_EQ(stepPercent(0, 100), 0);
    EXPECT_DOUBLE_EQ(stepPercent(0, 0), 100);
    EXPECT_DOUBLE_EQ(stepPercent(30, -5), 100);
}

}  // namespace
}  // namespace game
