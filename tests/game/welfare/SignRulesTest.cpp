/*
 * Checks the sign-in calendar's rules as plain functions of counts and flags: which cell is
 * today's, how many cells are drawn, what each cell shows, and the state of a reward tier. The
 * count of sign-ins, not the date, picks today's cell, and the other rules build on that.
 */
#include <gtest/gtest.h>

#include "game/welfare/SignRules.h"

namespace game::sign_rules {
namespace {

// The first argument counts sign-ins including today's, so 5 before signing and 6 after it both
// point at cell 6.
TEST(SignRules, TodaysCellIsTheNextFreeOneUntilSignedAndThenTheOneJustSigned) {
    EXPECT_EQ(todayCell(0, false), 1);
    EXPECT_EQ(todayCell(5, false), 6) << "missed days move no reward";
    EXPECT_EQ(todayCell(6, true), 6);
}

TEST(SignRules, TheCalendarShowsTheDevicesMonthButNeverHidesTodaysCell) {
    EXPECT_EQ(daysInMonth(2026, 4), 30);
    EXPECT_EQ(daysInMonth(2026, 2), 28);
    EXPECT_EQ(daysInMonth(2028, 2), 29);
    EXPECT_EQ(daysInMonth(2026, 12), 31);
    // The larger of the month's days and today's cell is shown, limited to kMostCells.
    EXPECT_EQ(shownCells(30, 12), 30);
    EXPECT_EQ(shownCells(28, 30), 30) << "a device still in February while the server counts 30 sign-ins";
    EXPECT_EQ(shownCells(30, 40), kMostCells);
}

TEST(SignRules, EachCellShowsItsButtonsAndTickByTodaysState) {
    struct Case {
        const char* what;
        int cell;
        Today today;
        bool cellSigned;
        CellLook look;
    };
    const Today notSigned{};
    const Today signedOnly{.signedToday = true};
    const Today secondOpen{.signedToday = true, .secondOpen = true};
    const Today secondTaken{.signedToday = true, .secondTaken = true};
    const Case cases[] = {
        {"today, not signed", 6, notSigned, false, {.signButton = true}},
        {"today, not signed, payment met", 6, {.secondOpen = true}, false, {.signButton = true}},
        {"today, signed", 6, signedOnly, true, {.againButton = true, .tick = true}},
        {"today, second claim open", 6, secondOpen, true, {.againButton = true, .againDot = true, .tick = true}},
        {"today, second claim taken", 6, secondTaken, true, {.tick = true}},
        {"an earlier signed cell", 2, signedOnly, true, {.tick = true}},
        {"a later cell", 9, notSigned, false, {}},
    };
    const int today = 6;
    for (const Case& c : cases) {
        const CellLook look = cellLook(c.cell, today, c.today, c.cellSigned);
        EXPECT_EQ(look.signButton, c.look.signButton) << c.what;
        EXPECT_EQ(look.againButton, c.look.againButton) << c.what;
        EXPECT_EQ(look.againDot, c.look.againDot) << c.what;
        EXPECT_EQ(look.tick, c.look.tick) << c.what;
    }
}

// The arguments are the claimed flag, the count needed and the count reached. A claimed tier stays
// claimed even at 1 of 25, and reaching the count exactly, 4 of 4, is enough.
TEST(SignRules, ATierIsClaimedUnreachedOrReachedInThatOrder) {
    EXPECT_EQ(tierState(true, 25, 1), ClaimState::Claimed);
    EXPECT_EQ(tierState(false, 4, 3), ClaimState::Locked);
    EXPECT_EQ(tierState(false, 4, 4), ClaimState::Claimable);
}

}  // namespace
}  // namespace game::sign_rules
