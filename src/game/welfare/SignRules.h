// How the month's sign-in calendar stands. The server counts every sign-in; the k-th sign-in of a month always takes
// cell k, so a missed day moves no reward.
#pragma once

#include <cstdint>

#include "game/common/ClaimRow.h"

namespace game::sign_rules {

/// The calendar has a cell for each possible sign-in of a month.
inline constexpr int kMostCells = 31;

/// Today's cell: the count of signed cells, and one more while today is not signed yet.
int todayCell(int signedCells, bool signedToday);

/// How many cells show: the days of the month by the device's clock, and never fewer than today's cell, so that a
/// device whose month is shorter than the server's count still shows the cell to sign (at most 31).
int shownCells(int daysInMonth, int todayCell);

/// The days of a month, 28 to 31; `month` from 1 to 12.
int daysInMonth(int year, int month);

/// Today's state as the server reports it: 0 not signed, 1 not signed and the payment condition met, 2 signed,
/// 3 signed with the second claim open, 4 signed and the second claim taken.
struct Today {
    bool signedToday = false;
    bool secondOpen = false;  ///< The payment condition is met and the second claim not taken.
    bool secondTaken = false;
};

struct CellLook {
    bool signButton = false;  ///< Carries a red dot whenever it shows.
    bool againButton = false;
    bool againDot = false;
    bool tick = false;  ///< With the signed frame.
};

/// The look of cell `cell`, given today's cell and whether `cell` is among the signed ones.
CellLook cellLook(int cell, int todayCell, const Today& today, bool cellSigned);

/// A tier of the days signed: claimed (the stamp, the normal ground), claimable once the days signed reach its own
/// (the highlight effect on the box), else locked (the dimmed ground).
ClaimState tierState(bool claimed, int64_t tierDays, int64_t signedDays);

}  // namespace game::sign_rules
