/*
 * Pins down the convoy's rules as plain functions: the colour picker's buttons, upgrade costs,
 * experience, the start area, when a new record leaves the walk alone, and where NPCs stand. The
 * shipped tables are loaded before each test, so the expected costs and shares are those of the
 * tables. No client runs here; the rules get levels, positions and records as arguments.
 */
#include <gtest/gtest.h>

#include "data/cfg/RoleLevData.h"
#include "game/convoy/ConvoyRules.h"
#include "support/ShippedTables.h"

namespace game::convoy {
namespace {

class ConvoyRules : public testing::Test {
protected:
    void SetUp() override { support::loadShippedTables(); }
};

TEST_F(ConvoyRules, ThePickerStopsAtTheNextColourAtFourAndAtTheTop) {
    struct Case {
        int current, target;
        TargetButtons buttons;
    };
    // Going back is possible while the target lies above current + 1, going on while it lies below
    // 6, and an upgrade while the current colour is below 6. From 3 with target 5 all three hold;
    // at 6 none does.
    for (const Case& c : {Case{3, 4, {.prev = false, .next = true, .upgrade = true}},
                          Case{3, 5, {.prev = true, .next = true, .upgrade = true}},
                          Case{3, 6, {.prev = true, .next = false, .upgrade = true}},
                          Case{4, 5, {.prev = false, .next = true, .upgrade = true}},
                          Case{5, 6, {.prev = false, .next = false, .upgrade = true}},
                          Case{6, 6, {.prev = false, .next = false, .upgrade = false}}}) {
        const TargetButtons got = targetButtons(c.current, c.target);
        EXPECT_EQ(got.prev, c.buttons.prev) << c.current << "->" << c.target;
        EXPECT_EQ(got.next, c.buttons.next) << c.current << "->" << c.target;
        EXPECT_EQ(got.upgrade, c.buttons.upgrade) << c.current << "->" << c.target;
    }
}

TEST_F(ConvoyRules, UpgradesAreTheTablesRowsAndTheTopHasNone) {
    ASSERT_NE(findUpgrade(3, 6), nullptr);
    // The cost belongs to the pair of colours: 3 to 6 takes 6 tokens, 4 to 5 takes 2. A pair
    // without a row gives null, so callers have to check before reading the loss.
    EXPECT_EQ(findUpgrade(3, 6)->loss.front().num, 6);
    EXPECT_EQ(findUpgrade(4, 5)->loss.front().num, 2);
    EXPECT_EQ(findUpgrade(4, 4), nullptr);
    EXPECT_EQ(findUpgrade(6, 7), nullptr);
}

TEST_F(ConvoyRules, ExperienceIsTheLevelsShareByColourDoubledInThePeriod) {
    const int64_t base = config::RoleLevData.lev.at(120).escort;
    // Colour 3 earns 700 thousandths of the level's base, and colour 6 the full base, which the
    // period doubles.
    EXPECT_EQ(escortExp(120, 3, false), base * 700 / 1000);
    EXPECT_EQ(escortExp(120, 6, true), base * 2);
    EXPECT_EQ(escortExp(120, 9, false), 0) << "a colour without a row";
    EXPECT_EQ(escortExp(999'999, 3, false), 0) << "a level without a row";
}

TEST_F(ConvoyRules, TheStartAreaIsTheStartMapWithinTwoHundredPixels) {
    const config::EscortRoad road{.start_scene = 1002, .start_x = 1000, .start_y = 1000};
    // Exactly 200 pixels away still counts as inside.
    EXPECT_TRUE(isInStartArea(1002, engine::Vec2{1200, 1000}, road));
    // Each axis is off by 142, less than 200, but the distance is 142 * 1.414, about 200.8.
    EXPECT_FALSE(isInStartArea(1002, engine::Vec2{1142, 1142}, road)) << "the circle, not the square";
    EXPECT_FALSE(isInStartArea(1001, engine::Vec2{1000, 1000}, road));
    EXPECT_TRUE(isInStartArea(1002, std::nullopt, road)) << "before the role exists only the map counts";
}

TEST_F(ConvoyRules, OnlyABlessingDuringTheEscortLeavesTheWalkAlone) {
    // A walk is left alone when an earlier record exists, the blessing count has risen and the
    // timeout is not 0. The four checks take these conditions in turn: a first record, a real
    // blessing, a repeat and an ended escort.
    const proto::U16902 running{.bless_cnt = 1, .timeout = 100};
    EXPECT_FALSE(keepsWalk(std::nullopt, running));
    EXPECT_TRUE(keepsWalk(running, proto::U16902{.bless_cnt = 2, .timeout = 100}));
    EXPECT_FALSE(keepsWalk(running, running));
    EXPECT_FALSE(keepsWalk(running, proto::U16902{.bless_cnt = 2, .timeout = 0}));
}

TEST_F(ConvoyRules, NpcsStandWhereTheirMapPlacesThem) {
    const config::EscortRoad& road = config::escortRoad();
    EXPECT_EQ(findNpcPos(road.start_scene, road.start_npc),
              (engine::Vec2{static_cast<float>(road.start_x), static_cast<float>(road.start_y)}));
    EXPECT_TRUE(findNpcPos(road.end_scene, road.end_npc));
    // The NPC has to be looked up on its own map; a wrong or unknown map gives no position.
    EXPECT_FALSE(findNpcPos(road.start_scene, road.end_npc));
    EXPECT_FALSE(findNpcPos(999, road.end_npc));
}

}  // namespace
}  // namespace game::convoy
