#include <gmock/gmock.h>

#include "data/cfg/GuildData.h"
#include "game/guild/hall/PracticeRules.h"
#include "support/ShippedTables.h"

namespace game::hall {
namespace {

class Practice : public testing::Test {
protected:
    void SetUp() override {
        support::loadShippedTables();
        // Two steps: one of two levels and a last one of one.
        auto& steps = config::edit(config::GuildData).DATA6;
        steps.clear();
        steps[1][1].exp = 40;
        steps[1][2].exp = 80;
        steps[2][1].exp = 200;
    }
};

TEST_F(Practice, TheBarAimsAtTheNextLevelThenTheNextStepAndAtTheEndAtTheLastStepsFirst) {
    const std::vector<std::tuple<int, int, int, int, int64_t>> cases{
        {1, 0, 1, 1, 40},   // nothing reached yet: level 1
        {1, 1, 1, 2, 80},   // the next level of the step
        {1, 2, 2, 1, 200},  // past the step's last level: the next step's first
        {2, 1, 2, 1, 200},  // past the last step's last level: its own first level again
        {3, 0, 3, 0, 0},    // a step that the table lacks aims at nothing
    };
    for (const auto& [step, lev, targetStep, targetLev, exp] : cases) {
        const PracticeTarget target = practiceTarget(step, lev);
        EXPECT_EQ(target.step, targetStep) << step << "/" << lev;
        EXPECT_EQ(target.lev, targetLev) << step << "/" << lev;
        EXPECT_EQ(target.exp, exp) << step << "/" << lev;
    }
}

TEST(PracticeBar, IsEmptyWhileNothingIsNeededAndNeverOverfull) {
    EXPECT_EQ(practicePercent(20, 80), 25);
    EXPECT_EQ(practicePercent(20, 0), 0);  // a level without experience, or a row that is missing
    EXPECT_EQ(practicePercent(500, 80), 100);
}

TEST(PracticeGain, IsAWholeMultipleOfTheOrdinaryGainFromTwoUp) {
    EXPECT_EQ(gainMultiple(60, 30, 10), 3);
    EXPECT_EQ(gainMultiple(55, 30, 10), 2);             // 2.5 is shown as 2, for which the sheet has a frame
    EXPECT_EQ(gainMultiple(40, 30, 10), std::nullopt);  // an ordinary practice
    EXPECT_EQ(gainMultiple(5, 30, 10), std::nullopt);   // a new level set the experience back
    EXPECT_EQ(gainMultiple(60, std::nullopt, 10), std::nullopt);
    EXPECT_EQ(gainMultiple(60, 30, 0), std::nullopt);  // a table without the ordinary gain
}

}  // namespace
}  // namespace game::hall
