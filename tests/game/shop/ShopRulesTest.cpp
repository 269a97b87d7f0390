/*
 * Checks the shop rules as plain functions, without a booted game: how many a price row allows,
 * which rows an item gets from the lists, what an automatic purchase buys, and which point shops
 * show a red dot. Currency held and thresholds are passed in as numbers or callbacks, so each case
 * sets its own. The shipped tables are loaded just for the row lookup, which needs an item's stack
 * size.
 */
#include <gtest/gtest.h>

#include "game/shop/ShopRules.h"
#include "support/ShippedTables.h"

namespace game {
namespace {

constexpr int kItem = 4000011;

// num is the stock left and counts only when limit is not 0; overlap is the stack size, which caps
// an unlimited row.
QuickPriceRow priced(int type, int64_t price, int64_t limit = 0, int64_t left = 0, int64_t overlap = 99) {
    return {.price = price, .num = left, .limit = limit, .overlap = overlap, .type = type};
}

TEST(ShopRules, ARowAllowsWhatTheCurrencyPaysWithinStockAndStack) {
    struct Case {
        QuickPriceRow row;
        int64_t held;
        int64_t most;
    };
    // The result is the smallest of what the currency pays for and the stock or stack: 1000 / 30 =
    // 33, cut to 20 by stock or to 10 by a stack. A negative holding gives 0, not a negative
    // count.
    for (const Case& each : {
             Case{priced(2, 30, 1, 20), 1000, 20},     // 33 paid for, cut by stock
             Case{priced(2, 30), 1000, 33},            // unlimited
             Case{priced(2, 30, 0, 0, 10), 1000, 10},  // one stack
             Case{priced(2, 30), 29, 0},               // not one
             Case{priced(2, 0, 0, 0, 99), 0, 99},      // free goods allow a stack, not a division by zero
             Case{priced(2, 0, 1, 3), 0, 3},
             Case{priced(2, 30), -5, 0},
         }) {
        EXPECT_EQ(rowMax(each.row, each.held), each.most) << each.row.price << " " << each.held;
    }
}

TEST(ShopRules, TheGoldRowComesFromTheSaleShopFirst) {
    // The stack size of 999 expected below comes from the item table, not from the shop entry.
    support::loadShippedTables();
    const proto::ShopGoodsEntry sold{.base_id = kItem, .price = 10};
    // Shop 2 sells a different item, so its list must not produce a bound row for this one.
    ShopLists lists{{1, {{.base_id = kItem, .price = 20}}}, {8, {sold}}, {2, {{.base_id = 1, .price = 5}}}};
    QuickRows rows = findQuickRows(lists, kItem);
    ASSERT_TRUE(rows.sycee);
    EXPECT_EQ(rows.sycee->type, 8);
    EXPECT_EQ(rows.sycee->price, 10);
    EXPECT_EQ(rows.sycee->overlap, 999);
    EXPECT_FALSE(rows.bindSycee);

    lists.erase(8);
    rows = findQuickRows(lists, kItem);
    EXPECT_EQ(rows.sycee->type, 1);
    // With no lists at all the row is empty, so callers must test it before use.
    EXPECT_FALSE(findQuickRows({}, kItem).sycee);
}

TEST(ShopRules, AnAutomaticPurchasePrefersBoundGoldWithStockAndFallsBackToGold) {
    struct Case {
        const char* what;
        std::optional<QuickPriceRow> sycee, bound;
        int64_t need, boundHeld;
        bool goldPays;
        std::optional<std::pair<int, int64_t>> bought;
    };
    const auto gold = priced(1, 10);
    const auto bound = priced(2, 5);
    // The edges sit one apart: 3 x 5 = 15 bound gold just covers the need, and 14 sends the whole
    // purchase to gold. A purchase is never split between the currencies in these cases, nor cut
    // to the stock left. Only a need above kMaxBuyCount is reduced.
    for (const Case& each : {
             Case{"bound covers", gold, bound, 3, 15, true, {{2, 3}}},
             Case{"bound short of currency", gold, bound, 3, 14, true, {{1, 3}}},
             Case{"bound short of stock", gold, priced(2, 5, 1, 2), 3, 1000, true, {{1, 3}}},
             Case{"gold short of stock too", priced(1, 10, 1, 2), priced(2, 5, 1, 2), 3, 1000, true, {}},
             Case{
                 "gold stock is not looked at while bound is usable", priced(1, 10, 1, 0), bound, 3, 0, true, {{1, 3}}},
             Case{"gold refused", gold, bound, 3, 0, false, {}},
             Case{"no gold row", {}, bound, 3, 0, true, {}},
             Case{"nothing missing", gold, bound, 0, 1000, true, {}},
             Case{"less than nothing missing", gold, bound, -4, 1000, true, {}},
             Case{"more than one message holds", gold, priced(2, 0), 100'000, 0, true, {{2, kMaxBuyCount}}},
         }) {
        // The callback records the cost it was asked about; -1 remains if it is never called.
        int64_t asked = -1;
        const auto bought = decideAutoBuy({each.sycee, each.bound}, each.need, each.boundHeld, [&](int64_t cost) {
            asked = cost;
            return each.goldPays;
        });
        // This must stop the test on a mismatch, because each.bought is dereferenced below.
        ASSERT_EQ(bought.has_value(), each.bought.has_value()) << each.what;
        if (bought) {
            EXPECT_EQ(std::pair(bought->type, bought->num), *each.bought) << each.what;
            if (bought->type == 1) {
                // Gold is asked for the full cost of the need, so 3 at 10 each asks for 30.
                EXPECT_EQ(asked, 10 * each.need) << each.what;
            }
        }
    }
}

TEST(ShopRules, PointShopsLightForLimitedGoodsLeftWithinReach) {
    const auto entry = [](uint8_t limit, uint16_t left, uint32_t id = 1) {
        return proto::ShopGoodsEntry{.base_id = id, .limit = limit, .left_num = left};
    };
    // Shop 3 has limited stock and a threshold of 0. Shop 4 is either sold out or unlimited, the
    // limited entry of shop 5 needs 500, shop 6 has no threshold, and shop 1 is not a point shop.
    const ShopLists lists{{3, {entry(1, 2)}},
                          {4, {entry(1, 0), entry(0, 5)}},
                          {5, {entry(0, 0), entry(2, 1, 7)}},
                          {6, {entry(1, 1, 9)}},
                          {1, {entry(1, 1)}}};
    const auto thresholds = [](int, int id) -> std::optional<int64_t> {
        if (id == 9) return std::nullopt;  // not in the table
        return id == 7 ? 500 : 0;
    };
    EXPECT_EQ(redPointShops(
                  lists, [](int) { return 0; }, thresholds),
              std::vector{3});
    // Holding exactly the threshold of 500 is enough, which adds shop 5.
    EXPECT_EQ(redPointShops(
                  lists, [](int) { return 500; }, thresholds),
              (std::vector{3, 5}));
}

}  // namespace
}  // namespace game
