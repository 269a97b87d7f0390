/*
 * Checks the functions behind the cards and the scene of an event with three turns, with the state
 * and the time passed in as plain values. The cards' order, state and countdown all follow from
 * the current turn, where 0 stands for the time before the first turn and a number above 3 for the
 * time after the last. Lookups that may find nothing return nullopt or a null pointer, and callers
 * have to check for that.
 */
#include <gtest/gtest.h>

#include "game/pantao/PantaoRules.h"

namespace game::pantao {
namespace {

TEST(PantaoCards, TheCurrentTurnComesFirstAndAnyOtherTurnKeepsTheTablesOrder) {
    EXPECT_EQ(cardOrder(1), (std::array{1, 2, 3}));
    // Turn 2 is followed by the coming turn 3 and then the past turn 1; turn 3 has just past turns
    // behind it, the latest first.
    EXPECT_EQ(cardOrder(2), (std::array{2, 3, 1}));
    EXPECT_EQ(cardOrder(3), (std::array{3, 2, 1}));
    for (const int other : {0, 4, 255}) EXPECT_EQ(cardOrder(other), (std::array{1, 2, 3})) << other;
}

TEST(PantaoCards, ACardCountsToItsTurnsCloseOrStartAndNotOnceOver) {
    const proto::U20804 state{.turn = 2, .end_ts = 1'000};
    const int64_t now = 900;
    EXPECT_EQ(cardState(2, 2), CardState::Now);
    EXPECT_EQ(cardSecondsLeft(state, 2, now), 100);
    EXPECT_EQ(cardState(3, 2), CardState::NoStart);
    EXPECT_EQ(cardSecondsLeft(state, 3, now), 100) << "the next turn starts as the current one closes";
    EXPECT_EQ(cardState(1, 2), CardState::End);
    // A finished card has no count at all, which differs from a count of 0.
    EXPECT_EQ(cardSecondsLeft(state, 1, now), std::nullopt);

    // Before the first turn every card waits, turn t for (t - 1) turns after the first begins.
    const proto::U20804 before{.turn = 0, .end_ts = 1'000};
    // While turn is 0, end_ts is the moment at which the first turn begins.
    EXPECT_EQ(cardSecondsLeft(before, 1, now), 100);
    EXPECT_EQ(cardSecondsLeft(before, 3, now), 100 + 2 * kTurnSeconds);
    // An end_ts of 0 means not set; taken as a time it would give -900.
    EXPECT_EQ(cardSecondsLeft({.turn = 1, .end_ts = 0}, 1, now), std::nullopt) << "no end time, no count";
    for (const int card : {1, 2, 3}) EXPECT_EQ(cardState(card, 4), CardState::End) << "all over beyond turn 3";
}

TEST(PantaoCards, StakesAndResultsAreFoundByTurnAndMayBeMissing) {
    // Turn 2 has a result but no stake, turns 1 and 3 have a stake but no result, so both lookups
    // meet a turn that they must not find.
    const proto::U20804 state{.turn = 3,
                              .guess = {{.turn = 1, .id = 2}, {.turn = 3, .id = 5}},
                              .list = {{.turn = 2, .name1 = "甲", .fc1 = 5, .name2 = "", .fc2 = 5}}};
    EXPECT_EQ(getStakeID(state, 3), 5);
    EXPECT_EQ(getStakeID(state, 2), std::nullopt);
    ASSERT_NE(resultOf(state, 2), nullptr);
    EXPECT_EQ(resultOf(state, 2)->name1, "甲");
    EXPECT_EQ(resultOf(state, 1), nullptr);
}

TEST(PantaoScene, TheShownTurnStaysWithinTheThreeTurns) {
    EXPECT_EQ(shownTurn(0), 1);
    EXPECT_EQ(shownTurn(2), 2);
    EXPECT_EQ(shownTurn(9), 3);
}

TEST(PantaoScene, TheNearestPlatformIsTheFirstOfEqualsAndNeverOneTooFar) {
    using P = proto::U20809::Platform;
    const std::vector<P> platforms{
        {.id = {0, 1}, .x = 300, .y = 0}, {.id = {0, 2}, .x = 0, .y = 300}, {.id = {0, 3}, .x = 500, .y = 0}};
    EXPECT_EQ(nearestPlatform(platforms, {0, 0}), 0u) << "two at the same distance: the earlier";
    // The result is an index into the vector, not a platform id: from x = 480 the third platform
    // is 20 away and the first 180.
    EXPECT_EQ(nearestPlatform(platforms, {480, 0}), 2u);
    EXPECT_EQ(nearestPlatform({}, {0, 0}), std::nullopt);
    // This platform is the sole candidate, so it is the distance and not a nearer rival that rules
    // it out.
    const std::vector<P> far{{.id = {0, 4}, .x = 1'000'000, .y = 0}};
    EXPECT_EQ(nearestPlatform(far, {0, 0}), std::nullopt) << "1 000 000 px away is never chosen";
}

TEST(PantaoScene, TheBonusIsAPlainPercentage) {
    // The bonus counts tenths of a percent: 125 gives 12.5%, and a whole percentage is written
    // without a decimal.
    EXPECT_EQ(bonusText(100), "10%");
    EXPECT_EQ(bonusText(125), "12.5%");
    EXPECT_EQ(bonusText(0), "0%");
}

}  // namespace
}  // namespace game::pantao
