/*
 * Checks the row orders and the due-day rule of the charge pages on plain rows, without a running
 * game.
 */
#include <gtest/gtest.h>

#include "game/operateActivity/ChargePageRules.h"

namespace game {
namespace {

constexpr uint32_t kEvent = 100901;

/// A row of the event whose lib ends in `n`.
OperateRow row(uint32_t n, Value value = {}, bool claimed = false, bool claimable = false) {
    // `n` has to stay below 10000, or it would spill into the event's digits and `endings` could
    // not recover it.
    return {.lib_id = kEvent * 10000 + n, .value = std::move(value), .his = claimed, .canGet = claimable};
}

std::vector<uint32_t> endings(const std::vector<OperateRow>& rows) {
    std::vector<uint32_t> ends;
    for (const OperateRow& each : rows) ends.push_back(each.lib_id % 10000);
    return ends;
}

TEST(ChargePageRules, GiftBagsGoBuyableThenUnaffordableThenSoldOutEachByLib) {
    // Rows 4 and 3 go in backwards, so 3 before 4 in the result must come from the sort.
    std::vector<OperateRow> bags{row(1, 3, true), row(2), row(5), row(4, 0, false, true), row(3, 0, false, true)};
    sortTimedBags(bags);
    EXPECT_EQ(endings(bags), (std::vector<uint32_t>{3, 4, 2, 5, 1}));
}

TEST(ChargePageRules, TotalChargeOrdersClaimableAndClaimedByTotalAndTheRestByLib) {
    // A total of 350: 100 claimed, 200 and 300 claimable, 400 and 500 still ahead.
    std::vector<OperateRow> rows{row(1, 100, true), row(2, 300, false, true), row(3, 200, false, true), row(4, 500),
                                 row(5, 400),       row(6, 50, true)};
    sortTotalCharge(rows);
    // Row 4 with 500 stands before row 5 with 400, since rows still ahead go by lib; the claimed
    // ones go by total, 50 before 100.
    EXPECT_EQ(endings(rows), (std::vector<uint32_t>{3, 2, 4, 5, 6, 1}));
}

TEST(ChargePageRules, PointsRewardsWithClaimsLeftComeFirst) {
    std::vector<OperateRow> rows{row(1, 3, true), row(2), row(3, 3, true), row(4)};
    sortJifen(rows);
    EXPECT_EQ(endings(rows), (std::vector<uint32_t>{2, 4, 1, 3}));
}

TEST(ChargePageRules, ARowIsDueTodayOnlyOnceItsAmountIsReached) {
    struct Case {
        std::optional<int64_t> rowAmount;
        int64_t amount;
        int64_t days;
        int64_t due;
    };
    // An amount equal to the row's counts as reached, so 100 of 100 after three days gives day 3.
    // 150 of 200 falls short and gives day 4, and a row without an amount is treated the same way,
    // 1 becoming 2.
    for (const Case& each : {Case{100, 0, 2, 3}, Case{100, 100, 3, 3}, Case{100, 150, 3, 3}, Case{200, 150, 3, 4},
                             Case{std::nullopt, 500, 1, 2}}) {
        EXPECT_EQ(dueDay(each.rowAmount, each.amount, each.days), each.due)
            << each.rowAmount.value_or(-1) << " of " << each.amount << " after " << each.days << " days";
    }
}

}  // namespace
}  // namespace game
