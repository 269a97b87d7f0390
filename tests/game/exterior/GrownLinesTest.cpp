/*
 * Checks the shipped tables behind the seven growth lines, and how findGrownLine and GrownLine
 * read them. The lookup comes first, with its range and its refusal of a wrong name; then every
 * line is walked step by step for costs, blessings, skills and feeding items; last come the level
 * 0 and level 1 rows of the add-ons.
 */
#include <gtest/gtest.h>

#include "data/cfg/GrownGodData.h"
#include "data/cfg/ItemData.h"
#include "game/exterior/GrownLines.h"
#include "support/ShippedTables.h"

namespace game {
namespace {

constexpr int kLines = 7;
constexpr int kPet = 4;
constexpr int kGrowthItemType = 402;

class GrownLines : public testing::Test {
protected:
    // Every lookup reads the global tables, so they are loaded before each test, also the one that
    // edits a row.
    void SetUp() override { support::loadShippedTables(); }
};

TEST_F(GrownLines, KeysAreTakenByPositionNotByUnderscores) {
    // The last three keys contain an underscore themselves. Cutting at the last underscore would
    // turn pet_weapon into weapon, a different line.
    const std::vector<std::string_view> keys{"steed", "weapon", "wing", "pet", "pet_weapon", "pet_wing", "dragon_soul"};
    for (int line = 1; line <= kLines; ++line) EXPECT_EQ(findGrownLine(line)->key(), keys[line - 1]);
    EXPECT_FALSE(findGrownLine(0));
    EXPECT_FALSE(findGrownLine(kLines + 1));
}

TEST_F(GrownLines, AWronglyNamedTableFindsNoLine) {
    config::edit(config::GGrownData).DATA1[1].attr_type = "fc_type_weapon";
    EXPECT_FALSE(findGrownLine(1));
}

// What the screens rely on in every line's shipped rows.
TEST_F(GrownLines, EveryLineHasGaplessStepsBlessingBarsThreeSkillsAndItsFeedingItems) {
    for (int line = 1; line <= kLines; ++line) {
        const GrownLine grown = *findGrownLine(line);
        const int top = grown.topStep();
        ASSERT_GE(top, 10) << line;
        EXPECT_LT(top, 20) << line << ": the step numerals run to 19";
        for (int step = 1; step <= top; ++step) {
            ASSERT_TRUE(grown.step(step)) << line << " " << step;
            // A cost and a blessing exist exactly where there is a next step to reach: with a top
            // of 10, steps 1 to 9 have both and step 10 has neither.
            EXPECT_EQ(firstCost(grown.step(step)->loss).has_value(), step < top) << line << " " << step;
            EXPECT_EQ(grown.blessing(step) != nullptr, step < top) << line << " " << step;
        }
        // Steps run from 1 to the top, and both neighbours of that range give nothing. An empty
        // cost list likewise has no first cost.
        EXPECT_FALSE(grown.step(0));
        EXPECT_FALSE(grown.step(top + 1));
        EXPECT_FALSE(firstCost({}));

        ASSERT_EQ(grown.skills().size(), 3u) << line;
        for (const auto& group : grown.skills()) EXPECT_TRUE(grown.activateStage(group.front().id)) << line;
        EXPECT_TRUE(grown.firstZZStep()) << line;
        EXPECT_TRUE(grown.firstCZStep()) << line;
        // The cz_id item has the growth type and the zz_id item has not, so the type alone tells a
        // line's two feeding items apart.
        EXPECT_EQ(config::ItemData.DATA1.at(grown.row->cz_id).type, kGrowthItemType) << line;
        EXPECT_NE(config::ItemData.DATA1.at(grown.row->zz_id).type, kGrowthItemType) << line;
        EXPECT_TRUE(std::ranges::any_of(grown.parts.blessings->begin(), grown.parts.blessings->end(),
                                        [&](const auto& entry) { return grown.blessing(entry.first)->sec > 0; }))
            << line << ": some blessing expires";
    }
    EXPECT_EQ(findGrownLine(kPet)->skills().front().size(), 1u) << "the pet's first skill has one level";
}

TEST_F(GrownLines, TheAddOnsStartAtAnEmptyLevelZero) {
    for (int line = 1; line <= kLines; ++line) {
        // Level 0 must have a row of its own although it holds no condition and no cost; the first
        // condition appears at level 1.
        const auto& book = config::GrownGodData.DATA2.at(config::grownGodKey(line, 0));
        EXPECT_TRUE(book.condition.empty());
        EXPECT_TRUE(book.loss.empty());
        EXPECT_TRUE(config::GrownGodData.DATA3.at(config::grownGodKey(line, 0)).loss.empty());
        EXPECT_EQ(config::GrownGodData.DATA2.at(config::grownGodKey(line, 1)).condition.front().label, "open_day");
    }
}

}  // namespace
}  // namespace game
