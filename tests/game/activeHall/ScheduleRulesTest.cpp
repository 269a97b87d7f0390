/*
 * Checks the schedule's rules as plain functions, on hand-built rows and a hand-built Today,
 * without booting a game. The tests go from whether a row is held on a day, to the combined state
 * of several rows, to the order of the list and the row selected at first. Times are seconds since
 * midnight, and rows are passed as pointers to locals that outlive the calls.
 */
#include <gmock/gmock.h>

#include "data/cfg/ActiveHallData.h"
#include "game/activeHall/ActiveHallRules.h"

namespace game::ActiveHallRules {
namespace {

using config::ActivityRow;

constexpr int kHour = 3600;
constexpr int kNoon = 12 * kHour;

// Builds a row with a single window between two full hours. The default week {0} sets no limit on
// weekdays; other values are weekdays, with 1 for Monday and 6 and 7 for the weekend.
ActivityRow rowAt(int id, int startHour, int endHour, std::vector<int> week = {0}) {
    return {.id = id, .type = 3, .week = std::move(week), .time = {{startHour, 0, {}}, {endHour, 0, {}}}};
}

Value days(std::vector<Value> listed) {
    return Value::list(std::move(listed));
}

TEST(ScheduleDays, FiltersByOpeningDayMergeDayAndWeekday) {
    struct Case {
        const char* what;
        Value open;
        Value merge;
        std::vector<int> week;
        Today today;
        bool held;
    };
    // An opening value N means from day N on, a list means just those days, and 0 means merged
    // servers alone. A merge value counts once the server is merged: 0 adds no limit, a number or
    // list is then tested against the merge day. With merge days {1, 2}, an unmerged server holds
    // the row, merge day 3 does not and merge day 2 does. An unset opening value, or an unset
    // merge value on a merged server, means not held.
    const std::vector<Case> cases = {
        {"from the first day", 1, 0, {0}, {.openDay = 1}, true},
        {"not before its day", 8, 0, {0}, {.openDay = 7}, false},
        {"only merged servers", 0, 0, {0}, {.openDay = 40}, false},
        {"a merged server", 0, 0, {0}, {.openDay = 40, .mergeDay = 2}, true},
        {"listed days only", days({3, 5}), 0, {0}, {.openDay = 4}, false},
        {"a listed day", days({3, 5}), 0, {0}, {.openDay = 5}, true},
        {"a listed day, merged", days({3, 5}), 0, {0}, {.openDay = 3, .mergeDay = 9}, true},
        {"merge days unmerged", 1, days({1, 2}), {0}, {.openDay = 9}, true},
        {"merge days, off", 1, days({1, 2}), {0}, {.openDay = 9, .mergeDay = 3}, false},
        {"merge days, on", 1, days({1, 2}), {0}, {.openDay = 9, .mergeDay = 2}, true},
        {"merge day number", 1, 4, {0}, {.openDay = 9, .mergeDay = 3}, false},
        {"no merge value", 1, Value(), {0}, {.openDay = 9, .mergeDay = 3}, false},
        {"no open value", Value(), 0, {0}, {.openDay = 9}, false},
        {"weekend on Saturday", 1, 0, {6, 7}, {.weekday = 6}, true},
        {"weekend on Monday", 1, 0, {6, 7}, {.weekday = 1}, false},
    };
    for (const Case& c : cases) {
        ActivityRow row = rowAt(1, 12, 13, c.week);
        row.open_day = c.open;
        row.merge_day = c.merge;
        EXPECT_EQ(isHeldOn(row, c.today), c.held) << c.what;
    }
}

TEST(ScheduleDays, TellsWhereTheActivitiesOfATypeStand) {
    const ActivityRow ended = rowAt(1, 9, 10);
    const ActivityRow running = rowAt(2, 11, 13);
    const ActivityRow late = rowAt(3, 20, 21);
    const ActivityRow soon = rowAt(4, 14, 15);
    const ActivityRow otherDay = rowAt(5, 14, 15, {3});
    // Returns code and start as a pair so that one comparison covers both. The day is fixed to a
    // Tuesday, which keeps otherDay, a Wednesday row, out.
    const auto state = [](std::vector<const ActivityRow*> rows, int now) {
        const ActState result = stateOf(rows, {.weekday = 2, .now = now});
        return std::pair(result.code, result.start);
    };
    using P = std::pair<int, std::optional<int>>;

    // The codes are 2 for running, 1 for upcoming, 3 for over and 9 for nothing to tell. A running
    // row wins over an ended one, and a start comes along just with code 1.
    EXPECT_EQ(state({&ended, &running}, kNoon), P(2, std::nullopt));
    EXPECT_EQ(state({&ended, &soon}, kNoon), P(1, 14 * kHour));
    // The first upcoming row listed, not the earliest.
    EXPECT_EQ(state({&ended, &late, &soon}, kNoon), P(1, 20 * kHour));
    EXPECT_EQ(state({&ended}, kNoon), P(3, std::nullopt));
    // A row held on another day counts for nothing, so the answer equals that for an empty list.
    EXPECT_EQ(state({&otherDay}, kNoon), P(9, std::nullopt));
    EXPECT_EQ(state({}, kNoon), P(9, std::nullopt));
    // At its very first second a row is neither upcoming nor running.
    EXPECT_EQ(state({&running}, 11 * kHour), P(9, std::nullopt));
    // At 11:00 sharp the 11 to 13 row still counts for nothing, which leaves the ended row to
    // decide: 3.
    EXPECT_EQ(state({&ended, &running}, 11 * kHour), P(3, std::nullopt));
}

TEST(ScheduleList, SortsByStartThenWeekdayThenRunningLast) {
    const ActivityRow later = rowAt(1, 15, 16);
    const ActivityRow runningFromNoon = rowAt(2, 12, 13);
    const ActivityRow otherDayAtNoon = rowAt(3, 12, 13, {5});
    const ActivityRow morning = rowAt(4, 9, 10);
    // A window from 12 to 12 has no length, so this row is not running at noon although it starts
    // then.
    const ActivityRow notRunningAtNoon = rowAt(5, 12, 12);
    const Today today{.weekday = 2, .now = kNoon};

    const auto sorted = sortForList({&later, &otherDayAtNoon, &runningFromNoon, &morning, &notRunningAtNoon}, today);
    std::vector<int> ids;
    for (const ActivityRow* row : sorted) ids.push_back(row->id);
    // Id 4 starts at 9 and id 1 at 15. Among the three that start at 12, id 3 comes last for its
    // weekday, and of the other two the running id 2 follows id 5, although it was passed in
    // first. Unlike stateOf, the order counts a row as running from its very first second.
    EXPECT_THAT(ids, testing::ElementsAre(4, 5, 2, 3, 1));
}

TEST(ScheduleList, SelectsTheAskedRowElseTheLiveliest) {
    const ActivityRow over = rowAt(1, 9, 10);
    const ActivityRow upcoming = rowAt(2, 15, 16);
    const ActivityRow running = rowAt(3, 11, 13);
    const std::vector<const ActivityRow*> rows = {&over, &upcoming, &running};
    const Today today{.weekday = 2, .now = kNoon};

    // The result is an index into the list, not an id: the running row is at index 2, and asking
    // for id 2 gives index 1.
    EXPECT_EQ(initialSelection(rows, today, std::nullopt), 2u);
    EXPECT_EQ(initialSelection(rows, today, 2), 1u);
    // An asked id that is not listed falls back to the first row, not to the running one.
    EXPECT_EQ(initialSelection(rows, today, 99), 0u);
    const std::vector<const ActivityRow*> quiet = {&over, &upcoming};
    EXPECT_EQ(initialSelection(quiet, today, std::nullopt), 1u);
    // With just the ended row left, it is selected; an empty list gives no selection.
    EXPECT_EQ(initialSelection(std::span(quiet).first(1), today, std::nullopt), 0u);
    EXPECT_EQ(initialSelection({}, today, std::nullopt), std::nullopt);

    EXPECT_EQ(itemStateOf(running, today), kRunning);
    EXPECT_EQ(itemStateOf(upcoming, today), kUpcoming);
    EXPECT_EQ(itemStateOf(over, today), kOther);
    EXPECT_TRUE(looksOver(over, today));
    // At noon this row's hours are still ahead, yet it looks over because it is not held on a
    // Tuesday.
    EXPECT_TRUE(looksOver(rowAt(4, 15, 16, {4}), today));
    EXPECT_FALSE(looksOver(upcoming, today));
}

}  // namespace
}  // namespace game::ActiveHallRules
