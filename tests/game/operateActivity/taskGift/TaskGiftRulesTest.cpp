/*
 * Checks the rules behind the task gift page as plain functions, with no hall or nodes: the order
 * of rows, the progress figure shown, the unlock condition of a kind and the place a goto leads
 * to. A kind comes in as a Value, either a plain number or a list of two, and several cases rest
 * on that difference.
 */
#include <gmock/gmock.h>

#include "game/operateActivity/taskGift/TaskGiftRules.h"

namespace game {
namespace {

using testing::ElementsAre;

// With both flags left false the row is in progress.
OperateRow taskGiftRulesTarget(uint32_t lib, Value type, int64_t value, bool claimable = false, bool claimed = false) {
    return {.lib_id = lib, .type = std::move(type), .value = value, .his = claimed, .canGet = claimable};
}

// The second number is a day for kind 24, while kinds 19 and 23 pass it on as the number of their
// goto.
Value pair(int64_t kind, int64_t second) {
    return Value::list({kind, second});
}

TEST(TaskGiftRules, ClaimableRowsComeFirstByTargetThenThoseInProgressByLibThenClaimedOnes) {
    std::vector<TaskGiftRow> rows;
    // Sorting the claimable rows by lib would put 1 before 4, and sorting those in progress by
    // target would put 7 before 2, so a swapped key shows in the result.
    for (const OperateRow& row :
         {taskGiftRulesTarget(1, 1, 10, true), taskGiftRulesTarget(3, 1, 5, false, true), taskGiftRulesTarget(7, 1, 3),
          taskGiftRulesTarget(4, 1, 8, true), taskGiftRulesTarget(2, 1, 20)}) {
        rows.push_back({.row = row});
    }
    TaskGiftRules::sortRows(rows);
    std::vector<uint32_t> libs;
    for (const TaskGiftRow& row : rows) libs.push_back(row.row.lib_id);
    // Targets 8 and 10 claimable, libs 2 and 7 in progress, target 5 claimed.
    EXPECT_THAT(libs, ElementsAre(4, 1, 2, 7, 3));
}

struct Shown {
    // Becomes part of the test's name, so GoogleTest needs it unique and made of letters and
    // digits.
    std::string_view name;
    Value type;
    int64_t target;
    std::optional<int64_t> progress;  ///< As the model finds it.
    // Entries read {type, value, day}: {24, 150, 2} is 150 for kind 24 on day 2.
    std::vector<proto::ActProgress> list;
    int64_t shown;
};

class TaskGiftProgress : public testing::TestWithParam<Shown> {};

TEST_P(TaskGiftProgress, IsTheModelsUnlessADayRechargeOfItsOwnKindAndDayReachesTheTarget) {
    const Shown& row = GetParam();
    EXPECT_EQ(TaskGiftRules::shownProgress(taskGiftRulesTarget(1, row.type, row.target), row.progress, row.list),
              row.shown);
}

// The plain kind shows 150 against a target of 100, while pair(24, 2) with the same figures is cut
// to 100. In the last two cases the progress stays at 50 although 120 or 300 would pass the
// target, because the kind or the day differs.
INSTANTIATE_TEST_SUITE_P(
    Rows, TaskGiftProgress,
    testing::Values(Shown{"NoEntryShowsZero", 1, 10, std::nullopt, {}, 0},
                    Shown{"PlainKindAboveItsTarget", 6, 100, 150, {{6, 150, 0}}, 150},
                    Shown{"DayRechargeOverItsTargetShowsTheTarget", pair(24, 2), 100, 150, {{24, 150, 2}}, 100},
                    // Another kind's entry of the same day does not reach this target.
                    Shown{"AnotherKindOfTheSameDayDoesNotCount", pair(24, 2), 100, 50, {{24, 50, 2}, {9, 120, 2}}, 50},
                    Shown{"AnotherDayDoesNotCount", pair(24, 2), 100, 50, {{24, 50, 2}, {24, 300, 3}}, 50}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TaskGiftRules, OnlyPlainKindsOfTheTableCheckAnUnlockCondition) {
    EXPECT_EQ(TaskGiftRules::jumpIdOf(13), 21);
    EXPECT_EQ(TaskGiftRules::jumpIdOf(8), 2241);
    EXPECT_EQ(TaskGiftRules::jumpIdOf(11), std::nullopt);
    EXPECT_EQ(TaskGiftRules::jumpIdOf(pair(19, 2)), std::nullopt);
    // A string is not converted, even when it spells a kind that has a condition.
    EXPECT_EQ(TaskGiftRules::jumpIdOf(Value("13")), std::nullopt);
}

TEST(TaskGiftRules, AGotoLeadsByKindAndClosesTheHallButForTheNotices) {
    using enum TaskGiftRules::GotoAction;
    const auto check = [](const Value& type, TaskGiftRules::GotoAction action, std::string_view tab, int64_t number,
                          bool closes) {
        const TaskGiftRules::Goto to = TaskGiftRules::gotoOf(type);
        // All calls fail on the same lines of this lambda, so the type's literal tells which one
        // it was.
        EXPECT_EQ(to.action, action) << type.toLiteral().value_or("");
        EXPECT_EQ(to.tab, tab);
        EXPECT_EQ(to.number, number);
        EXPECT_EQ(to.closesHall, closes);
    };
    check(13, Container, "BattleArena", 0, true);
    check(14, DungeonLobby, "MeiRenFuben2", 0, true);
    check(12, AutoTask, "", 4, true);
    // The notice appears in place of a move, so the hall has to stay open behind it.
    check(15, Notice, "", 3634, false);
    check(17, MarryHall, "gouliang", 5, true);
    // The list's second element becomes the number, 4 here and 3 for pair(23, 3); a recharge drops
    // it, so pair(24, 2) gives 0.
    check(pair(19, 4), MarryHall, "", 4, true);
    check(pair(23, 3), TreasureHunt, "", 3, true);
    check(pair(24, 2), Recharge, "", 0, true);
    // A kind without a destination still closes the hall.
    check(26, Nothing, "", 0, true);
}

}  // namespace
}  // namespace game
