// When the rows of the schedule are held and where each stands at a moment of the day. Nothing here reads a clock:
// the caller says which day and second it is.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace config {
struct ActivityRow;
}

namespace game::ActiveHallRules {

/// The server's day and the time of day, as the schedule reads them.
struct Today {
    int openDay = 1;   ///< 1 on the server's opening day.
    int mergeDay = 0;  ///< 1 on the merge day; 0 on a server never merged.
    int weekday = 1;   ///< 1 Monday to 7 Sunday.
    int now = 0;       ///< Seconds since midnight.
};

/// Whether the row passes the merge, opening-day and weekday filters.
bool isHeldOn(const config::ActivityRow& row, const Today& today);

/// Where the activities of one type stand today.
struct ActState {
    enum Code { Running = 2, Upcoming = 1, Ended = 3, None = 9 };
    int code = None;
    std::optional<int> start;  ///< With `Upcoming`: the start of the first such row in today's order.
};

/// `rows` are today's rows of the type, in today's order.
ActState stateOf(std::span<const config::ActivityRow* const> rows, const Today& today);

/// How a row of the list looks and ranks.
enum ItemState { kOther = 0, kUpcoming = 1, kRunning = 10 };
ItemState itemStateOf(const config::ActivityRow& row, const Today& today);
/// Ended today, or not held on this weekday.
bool looksOver(const config::ActivityRow& row, const Today& today);

/// The order of the schedule's list: by start, rows of this weekday first, and a running row after one that is not.
std::vector<const config::ActivityRow*> sortForList(std::vector<const config::ActivityRow*> rows, const Today& today);

/// The row to select at opening, counted from 0; none for an empty list. With `actId`, the first row of that id.
std::optional<size_t> initialSelection(std::span<const config::ActivityRow* const> rows, const Today& today,
                                       std::optional<int> actId);

}  // namespace game::ActiveHallRules
