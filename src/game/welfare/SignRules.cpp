/*
 * Holds the calendar's arithmetic as functions of their arguments alone, with no access to the
 * model or the window. The cell that stands for today is worked out first, and both the number of
 * cells shown and the look of each depend on it.
 */
#include "game/welfare/SignRules.h"

#include <algorithm>
#include <chrono>

namespace game::sign_rules {

int todayCell(int signedCells, bool signedToday) {
    return signedToday ? signedCells : signedCells + 1;
}

int shownCells(int daysInMonth, int todayCell) {
    // A 30-day month with today's cell at 31 shows 31 cells; a today's cell of 32 is still cut to
    // 31.
    return std::clamp(std::max(daysInMonth, todayCell), 0, kMostCells);
}

int daysInMonth(int year, int month) {
    using namespace std::chrono;
    // The calendar library knows the leap years: February 2024 gives 29, February 2023 gives 28.
    const year_month_day_last last{std::chrono::year{year},
                                   month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

CellLook cellLook(int cell, int todayCell, const Today& today, bool cellSigned) {
    if (cell != todayCell) return {.tick = cellSigned};
    if (!today.signedToday) return {.signButton = true};
    // Once today is signed, the second button shows even while the payment condition is unmet,
    // only without its dot.
    return {.againButton = !today.secondTaken, .againDot = today.secondOpen && !today.secondTaken, .tick = true};
}

ClaimState tierState(bool claimed, int64_t tierDays, int64_t signedDays) {
    return claimStateOf(claimed, signedDays >= tierDays);
}

}  // namespace game::sign_rules
