/*
 * Checks the rules that sort an event's rows into goods, pick the row for a target and count the
 * days of a bond, all without opening a page. The rows are built by hand, and the grouped result
 * is reduced to lib ids so that one matcher can compare both grouping and order.
 */
#include <gmock/gmock.h>

#include "game/operateActivity/lover/LoverRules.h"

namespace game {
namespace {

using testing::ElementsAre;

OperateRow loverRulesRow(uint32_t lib, int64_t goods, int64_t target, int64_t limit) {
    return {.lib_id = lib, .type = goods, .value = Value::list({target, limit})};
}

// The outer order is that of the goods and the inner order that of their rows, so a change in
// either shows up in the comparison.
std::vector<std::vector<uint32_t>> libsOf(const std::vector<LoverGoods>& goods) {
    std::vector<std::vector<uint32_t>> libs;
    for (const LoverGoods& one : goods) {
        libs.emplace_back();
        for (const OperateRow& rowOfGoods : one) libs.back().push_back(rowOfGoods.lib_id);
    }
    return libs;
}

TEST(LoverRules, GoodsAreTheTypesFromOneOnUpToTheFirstGap) {
    // Type 1 has libs 2 and 4, type 2 has libs 1 and 5, each in the order given. Lib 3 is of type
    // 4 and drops out because type 3 is missing.
    const std::vector<OperateRow> rows{loverRulesRow(1, 2, 0, 1), loverRulesRow(2, 1, 0, 1), loverRulesRow(3, 4, 0, 1),
                                       loverRulesRow(4, 1, 1, 1), loverRulesRow(5, 2, 1, 1)};
    EXPECT_THAT(libsOf(LoverRules::groupGoods(rows)), ElementsAre(ElementsAre(2, 4), ElementsAre(1, 5)));
    // Without type 1 the gap comes first, so nothing is left.
    EXPECT_TRUE(LoverRules::groupGoods({loverRulesRow(1, 2, 0, 1)}).empty());
}

TEST(LoverRules, TheLastRowOfATargetCountsAndAValueOfAnotherShapeSellsNothing) {
    const LoverGoods goods{loverRulesRow(1, 1, 0, 1), loverRulesRow(2, 1, 0, 3), loverRulesRow(3, 1, 1, 2)};
    // Stops the test on null, since the next line reads through the pointer.
    ASSERT_NE(LoverRules::rowFor(goods, LoverTarget::Self), nullptr);
    EXPECT_EQ(LoverRules::rowFor(goods, LoverTarget::Self)->lib_id, 2u);
    EXPECT_EQ(LoverRules::limitOf(*LoverRules::rowFor(goods, LoverTarget::Partner)), 2);
    EXPECT_EQ(LoverRules::rowFor({loverRulesRow(1, 1, 0, 1)}, LoverTarget::Partner), nullptr);

    // The value is a plain number instead of a list of target and limit, so it names no target and
    // its limit is 0.
    const OperateRow odd{.lib_id = 9, .type = 1, .value = 5};
    EXPECT_EQ(LoverRules::targetOf(odd), std::nullopt);
    EXPECT_EQ(LoverRules::limitOf(odd), 0);
}

TEST(LoverRules, DaysTogetherCountEveryDayBegun) {
    constexpr int64_t begin = 1'700'000'000;
    // Begun days round up: one second gives 1, 86400 seconds still give 1, and 86401 give 2. At
    // the very moment of the start the count is 0.
    EXPECT_EQ(LoverRules::daysTogether(begin, begin), 0);
    EXPECT_EQ(LoverRules::daysTogether(begin, begin + 1), 1);
    EXPECT_EQ(LoverRules::daysTogether(begin, begin + 86400), 1);
    EXPECT_EQ(LoverRules::daysTogether(begin, begin + 86401), 2);
    // A bond that the clock has not reached yet has lasted no day.
    EXPECT_EQ(LoverRules::daysTogether(begin, begin - 5), 0);
}

}  // namespace
}  // namespace game
