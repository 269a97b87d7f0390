// The script of a decided fight: whoever the server named as winner wins, whatever the powers and HP it sent.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "game/arena/fight/ArenaFightScript.h"

namespace game::arenaFight {
namespace {

/// Always the lowest number, which gives the largest scales and keeps the order of the big skills.
int lowest(int low, int) {
    return low;
}

/// Always the highest: the smallest scales.
int highest(int, int high) {
    return high;
}

struct Powers {
    int64_t mainFc;
    int64_t rivalFc;
};

TEST(ArenaFightScript, TheWinnersScaleFollowsThePowersAndTheLosersStaysNearOne) {
    struct Case {
        bool isWin;
        Powers powers;
        double winnerScale;  // before the draw takes up to 0.01 off
    };
    const Case cases[] = {
        {true, {10000, 1000}, 10.0},  // ten times the loser's power
        {true, {1000, 2000}, 2.6},    // half of it: 1.3 times the inverse ratio
        {false, {1000, 5000}, 5.0},   // the rival wins as the stronger
        {false, {3000, 1000}, 3.9},   // the rival wins as the weaker
        {true, {1000, 1000}, 1.0},    // equals
        {true, {0, 1000}, 1300.0},    // a power of 0 counts as 1
        {false, {1000, 0}, 1300.0},  {true, {0, 0}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isWin << " " << c.powers.mainFc << " against " << c.powers.rivalFc);
        for (const Draw& draw : {Draw(lowest), Draw(highest)}) {
            const Scales scales = fightScales(c.isWin, c.powers.mainFc, c.powers.rivalFc, draw);
            const double winner = c.isWin ? scales.main : scales.rival;
            const double loser = c.isWin ? scales.rival : scales.main;
            EXPECT_GE(winner, c.winnerScale - 0.01 - 1e-9);
            EXPECT_LE(winner, c.winnerScale + 1e-9);
            EXPECT_GE(loser, 0.99 - 1e-9);
            EXPECT_LE(loser, 1.0);
        }
    }
}

TEST(ArenaFightScript, EachSideGetsTwentyHitsWithTheBigOnesFirstAndNeverTheSameBigSkillInOneSlot) {
    // Weights drawn for skills 6, 7 and 8 in turn decide the player's order, highest first.
    const std::array<std::array<int, 3>, 6> weightings{
        {{90, 50, 10}, {90, 10, 50}, {50, 90, 10}, {10, 90, 50}, {50, 10, 90}, {10, 50, 90}}};
    for (const auto& weights : weightings) {
        size_t next = 0;
        const Draw draw = [&](int low, int high) {
            if (high == 100) return weights[next++ % 3];
            return low;
        };
        const Queues queues = calcFightQueue(1000, 1000, {1, 1}, draw);
        ASSERT_EQ(queues.main.size(), 20u);
        ASSERT_EQ(queues.rival.size(), 20u);
        std::array<int, 3> mainBig{};
        std::array<int, 3> rivalBig{};
        for (size_t i = 0; i < 3; ++i) {
            mainBig[i] = queues.main[i].skillId;
            rivalBig[i] = queues.rival[i].skillId;
            EXPECT_NE(mainBig[i], rivalBig[i]) << "slot " << i;
        }
        std::array<int, 3> sorted = mainBig;
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted, (std::array{6, 7, 8}));
        std::ranges::sort(rivalBig);
        EXPECT_EQ(rivalBig, (std::array{6, 7, 8}));
        for (size_t i = 3; i < 20; ++i) {
            EXPECT_GE(queues.main[i].skillId, 2);
            EXPECT_LE(queues.main[i].skillId, 4);
        }
    }

    // In the order 6, 7, 8 the rival's turns to 8, 6, 7.
    const Queues inOrder = calcFightQueue(1000, 1000, {1, 1}, lowest);
    EXPECT_EQ(inOrder.main[0].skillId, 6);
    EXPECT_EQ(inOrder.rival[0].skillId, 8);
    EXPECT_EQ(inOrder.rival[1].skillId, 6);
    EXPECT_EQ(inOrder.rival[2].skillId, 7);
    // Each hit takes its skill's share of the foe's maximum, scaled by its own side.
    const Queues scaled = calcFightQueue(2000, 500, {3, 0.5}, lowest);
    EXPECT_DOUBLE_EQ(scaled.main[0].reduceHp, 0.14 * 500 * 3);
    EXPECT_DOUBLE_EQ(scaled.rival[0].reduceHp, 0.16 * 2000 * 0.5);
    EXPECT_DOUBLE_EQ(scaled.main[3].reduceHp, 0.05 * 500 * 3);
}

// Runs the decided fight hit by hit, each side striking in turn, with the loser's hits capped.
TEST(ArenaFightScript, TheLoserFallsWithinTheWinnersHitsAndTheWinnerNeverFalls) {
    struct Fighter {
        int64_t fc;
        int64_t hpMax;
    };
    const std::array<Fighter, 7> fighters{
        {{1000, 10000}, {10000, 10000}, {500, 100}, {1, 1}, {0, 0}, {4'294'967'295, 4'294'967'295}, {3, 7}}};
    std::mt19937 random(7);
    const Draw draw = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (const Fighter& main : fighters) {
        for (const Fighter& rival : fighters) {
            for (const bool isWin : {true, false}) {
                SCOPED_TRACE(testing::Message() << main.fc << "/" << main.hpMax << " against " << rival.fc << "/"
                                                << rival.hpMax << (isWin ? " won" : " lost"));
                const Scales scales = fightScales(isWin, main.fc, rival.fc, draw);
                Queues queues = calcFightQueue(main.hpMax, rival.hpMax, scales, draw);
                // The player may come in hurt; the rival comes in whole.
                double mainHp = std::max<double>(1, static_cast<double>(main.hpMax) * 0.4);
                double rivalHp = std::max<double>(1, static_cast<double>(rival.hpMax));
                bool over = false;
                for (size_t i = 0; i < 20 && !over; ++i) {
                    rivalHp = hpAfterHit(queues.main[i], rivalHp, rival.hpMax, !isWin);
                    mainHp = hpAfterHit(queues.rival[i], mainHp, main.hpMax, isWin);
                    over = rivalHp <= 0 || mainHp <= 0;
                }
                EXPECT_TRUE(over);
                EXPECT_EQ(mainHp > 0, isWin);
                EXPECT_EQ(rivalHp > 0, !isWin);
            }
        }
    }
}

TEST(ArenaFightScript, ALosersHitOnAWinnerBelowThirtyPercentIsCappedAndTheBarsStayInRange) {
    const Hit big{8, 160};  // 0.16 of a maximum of 1000
    EXPECT_DOUBLE_EQ(hpAfterHit(big, 1000, 1000, true), 840);
    EXPECT_DOUBLE_EQ(hpAfterHit(big, 300, 1000, true), 140);       // at 30 % the cap has not begun
    EXPECT_DOUBLE_EQ(hpAfterHit(big, 200, 1000, true), 200 - 96);  // 160 x 0.2 x 3
    EXPECT_DOUBLE_EQ(hpAfterHit(big, 200, 1000, false), 40);       // the winner's hits are never capped
    EXPECT_DOUBLE_EQ(hpAfterHit(big, 0.5, 0, true), 0.5 - 160);    // a maximum of 0 counts as 1

    struct Case {
        double hp;
        int64_t hpMax;
        double percent;
    };
    for (const Case& c :
         {Case{500, 1000, 50}, Case{1500, 1000, 100}, Case{-20, 1000, 0}, Case{1, 0, 100}, Case{0, 0, 0}}) {
        EXPECT_DOUBLE_EQ(barPercent(c.hp, c.hpMax), c.percent) << c.hp << " of " << c.hpMax;
    }
}

}  // namespace
}  // namespace game::arenaFight
