/*
 * Decides from a table row and a given moment whether the row is held, where it stands and how the
 * list ranks it. The weekday test and the time window come from shared helpers, so all these
 * answers agree on what counts as this weekday and on what a missing time means. Opening and merge
 * days are checked only by isHeldOn, so callers of the other functions filter their rows with it
 * first if those days matter.
 */
#include "game/activeHall/ActiveHallRules.h"

#include <algorithm>

#include "data/cfg/ActiveHallData.h"
#include "util/tools/TimeText.h"

namespace game::ActiveHallRules {
namespace {

bool holdsDay(const Value& days, int day) {
    const std::vector<Value> listed = days.elements();
    return std::ranges::any_of(listed, [day](const Value& entry) { return entry.isNumber() && entry.asInt() == day; });
}

// Merge days filter nothing on a server never merged. After a merge, a map lists exact days, while
// a number is the first day: 3 fails on merge day 2 and passes from day 3 on.
bool passesMergeFilter(const Value& mergeDay, int merged) {
    if (merged == 0) return true;
    if (mergeDay.isMap()) return holdsDay(mergeDay, merged);
    return mergeDay.isNumber() && mergeDay.asInt() <= merged;
}

bool passesOpenFilter(const Value& openDay, const Today& today) {
    if (openDay.isMap()) return holdsDay(openDay, today.openDay);
    if (!openDay.isNumber()) return false;
    // An opening day of 0 keeps the row for merged servers, so it fails while mergeDay is 0.
    if (openDay.asInt() == 0) return today.mergeDay != 0;
    return openDay.asInt() <= today.openDay;
}

bool isThisWeekday(int entry, const Today& today) {
    return entry == 0 || entry == today.weekday;
}

// A row with an empty week is held on no day.
bool isHeldThisWeekday(const config::ActivityRow& row, const Today& today) {
    return std::ranges::any_of(row.week, [&](int entry) { return isThisWeekday(entry, today); });
}

struct Window {
    int start = 0;
    int end = 0;
};

Window windowOf(const config::ActivityRow& row) {
    const util::Tools::DailyWindow window = util::Tools::translateTime(row.time);
    // A missing start or end becomes 0, so a row without hours counts as ended from one second
    // after midnight.
    return {window.start.value_or(0), window.end.value_or(0)};
}

}  // namespace

bool isHeldOn(const config::ActivityRow& row, const Today& today) {
    return passesMergeFilter(row.merge_day, today.mergeDay) && passesOpenFilter(row.open_day, today) &&
           isHeldThisWeekday(row, today);
}

// The lower code wins, except that a running row ends the search at once. At second 50000, a
// window of 36000 to 39600 gives Ended; a later one of 72000 to 75600 turns that into Upcoming
// with start 72000, and after that only a running row changes the result.
ActState stateOf(std::span<const config::ActivityRow* const> rows, const Today& today) {
    ActState state;
    const int t = today.now;
    for (const config::ActivityRow* row : rows) {
        const auto [s, e] = windowOf(*row);
        // Each matching weekday entry is weighed, as a row may list its day twice.
        for (const int entry : row->week) {
            if (!isThisWeekday(entry, today)) continue;
            if (t < s) {
                if (state.code > ActState::Upcoming) state = {ActState::Upcoming, s};
            } else if (e < t) {
                if (state.code > ActState::Ended) state.code = ActState::Ended;
            } else if (s < t && t < e) {
                return {ActState::Running, std::nullopt};
            }
        }
    }
    if (state.code != ActState::Upcoming) state.start.reset();
    return state;
}

ItemState itemStateOf(const config::ActivityRow& row, const Today& today) {
    if (!isHeldThisWeekday(row, today)) return kOther;
    const auto [s, e] = windowOf(row);
    if (today.now < s) return kUpcoming;
    if (s < today.now && today.now < e) return kRunning;
    return kOther;
}

bool looksOver(const config::ActivityRow& row, const Today& today) {
    return !isHeldThisWeekday(row, today) || windowOf(row).end < today.now;
}

std::vector<const config::ActivityRow*> sortForList(std::vector<const config::ActivityRow*> rows, const Today& today) {
    const auto key = [&](const config::ActivityRow* row) {
        const auto [s, e] = windowOf(*row);
        const bool running = s <= today.now && today.now < e;
        // False sorts before true, hence the negated weekday test. The stable sort keeps rows with
        // equal keys in the order given.
        return std::tuple(s, !isHeldThisWeekday(*row, today), running);
    };
    std::ranges::stable_sort(rows, {}, key);
    return rows;
}

std::optional<size_t> initialSelection(std::span<const config::ActivityRow* const> rows, const Today& today,
                                       std::optional<int> actId) {
    if (rows.empty()) return std::nullopt;
    if (actId) {
        const auto found = std::ranges::find(rows, *actId, &config::ActivityRow::id);
        // An id that is not among the rows falls back to the first row.
        return found == rows.end() ? 0 : static_cast<size_t>(found - rows.begin());
    }
    size_t best = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        // Strictly greater, so the earliest of equal rows stays: states 0, 1, 1 select index 1,
        // and 0, 1, 10 select index 2.
        if (itemStateOf(*rows[i], today) > itemStateOf(*rows[best], today)) best = i;
    }
    return best;
}

}  // namespace game::ActiveHallRules
