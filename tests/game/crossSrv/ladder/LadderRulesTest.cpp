/*
 * Tests the ladder's rules without opening a screen: grades by score, the red dot, zones and their
 * rewards, and the text and percentages that the fight view draws. The fixture loads the shipped
 * tables and puts the artefact conditions out of reach, so a dot can appear only through what a
 * test sets itself.
 */
#include <gtest/gtest.h>

#include "data/cfg/FaqiData.h"
#include "game/crossSrv/ladder/LadderModel.h"
#include "game/crossSrv/ladder/LadderSceneView.h"
#include "support/ShippedTables.h"

namespace game {
namespace {

class LadderRules : public testing::Test {
protected:
    void SetUp() override {
        support::loadShippedTables();
        // Every artefact asks for more than anyone has, until a test says otherwise.
        for (const auto& [id, artefact] : config::FaqiData.DATA2) {
            config::edit(config::FaqiData).DATA1[config::FaqiTables::starKey(id, 1, 0)].condition = {
                {.label = "lev", .target_value = 100000}};
        }
    }
    // Replaces the artefact's whole list of conditions with this one, so nothing left over from
    // the set-up can hold it back.
    static void ask(int artefact, config::Condition condition) {
        config::edit(config::FaqiData).DATA1[config::FaqiTables::starKey(artefact, 1, 0)].condition = {condition};
    }
    static const std::function<bool(int)> kNoneActivated;
};

const std::function<bool(int)> LadderRules::kNoneActivated = [](int) { return false; };

// Thresholds are inclusive: 39 stays in the fourth grade and 40 reaches the fifth. A score below
// the first threshold still gets the first grade, and one beyond the last keeps the last, which
// has no next grade.
TEST_F(LadderRules, AScoreTakesTheLastGradeWhoseThresholdItReaches) {
    const struct {
        int64_t score;
        const char* grade;
    } kCases[] = {{0, "青铜一阶"},    {39, "青铜四阶"},   {40, "青铜五阶"},     {59, "青铜五阶"}, {60, "白银一阶"},
                  {4339, "王者四阶"}, {4340, "王者五阶"}, {100000, "王者五阶"}, {-5, "青铜一阶"}};
    for (const auto& c : kCases) EXPECT_EQ(LadderModel::getLevelGradeByScore(c.score).name, c.grade) << c.score;
    EXPECT_EQ(LadderModel::nextGrade(LadderModel::getLevelGradeByScore(50))->jifen, 60);
    EXPECT_EQ(LadderModel::nextGrade(LadderModel::getLevelGradeByScore(5000)), nullptr);
}

// pop says whether the dot shows at all, canUnlock whether an artefact is the reason, so the open
// box sets the first without the second. The level is the first argument, and the predicate tells
// which artefacts are claimed already.
TEST_F(LadderRules, TheDotShowsForTheOpenBoxOrAnArtefactThatMayBeClaimed) {
    LadderModel model;
    EXPECT_FALSE(model.checkRedPoint(900, kNoneActivated).pop);
    model.setSelfInfo({.is_reward = 1});
    EXPECT_TRUE(model.checkRedPoint(900, kNoneActivated).pop) << "the box alone";
    EXPECT_FALSE(model.checkRedPoint(900, kNoneActivated).canUnlock);

    // Closes the box, so that from here on the dot can come only from artefact 2. The 9 fights and
    // 4 wins feed the ladder conditions below.
    model.setSelfInfo({.is_reward = 0, .totle = 9, .succ = 4});
    ask(2, {.label = "lev", .target_value = 501});
    EXPECT_FALSE(model.checkRedPoint(500, kNoneActivated).pop);
    EXPECT_TRUE(model.checkRedPoint(501, kNoneActivated).canUnlock);
    EXPECT_FALSE(model.checkRedPoint(501, [](int id) { return id == 2; }).pop) << "claimed already";

    ask(2, {.label = "ladder", .target = 5});
    EXPECT_FALSE(model.checkRedPoint(900, kNoneActivated).pop) << "4 wins of 5";
    ask(2, {.label = "ladder", .target_value = 9});
    EXPECT_TRUE(model.checkRedPoint(900, kNoneActivated).pop) << "9 fights of 9";
    ask(2, {.label = "ladder"});
    EXPECT_TRUE(model.checkRedPoint(900, kNoneActivated).pop) << "nothing to count is met";
    ask(2, {.label = "guild", .target = 3});
    EXPECT_TRUE(model.checkRedPoint(900, kNoneActivated).pop) << "nor is an unknown label counted";
}

// Artefacts are looked at in order of id. With no record yet, the ladder condition of artefact 1
// stops the search, although artefact 3 asks for no more than level 1. Once a record is there,
// even one without wins, artefact 1 is merely unmet and the search goes on.
TEST_F(LadderRules, WithoutTheRecordALadderConditionEndsThePass) {
    LadderModel model;
    ask(1, {.label = "ladder", .target = 1});
    ask(3, {.label = "lev", .target_value = 1});
    EXPECT_FALSE(model.checkRedPoint(900, kNoneActivated).pop) << "artefact 3 is never reached";
    model.setSelfInfo({.succ = 0});
    EXPECT_TRUE(model.checkRedPoint(900, kNoneActivated).canUnlock);
}

TEST_F(LadderRules, AZoneWithoutARowHasNoZoneAndRewardsGroupByBoard) {
    LadderModel model;
    EXPECT_EQ(model.selfZone(), nullptr);
    model.setSelfInfo({.zone = 0});
    EXPECT_EQ(model.selfZone(), nullptr);
    model.setSelfInfo({.zone = 9});
    EXPECT_EQ(model.selfZone(), nullptr);
    model.setSelfInfo({.zone = 2});
    EXPECT_EQ(model.selfZone()->rank_id, 16);

    config::edit(config::LadderData).DATA5 = {{.type = 17, .s_rank = 1, .e_rank = 1},
                                              {.type = 16, .s_rank = 1, .e_rank = 3},
                                              {.type = 17, .s_rank = 2, .e_rank = 5}};
    // A new model is made after the edit, so its groups are built from these three rows.
    LadderModel fresh;
    const auto* rows = fresh.getZoneRewardList(17);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    // Rows keep their table order within a board, even with another board's row between them. A
    // board without rows gives null and not an empty list.
    EXPECT_EQ((*rows)[1].s_rank, 2);
    EXPECT_EQ(fresh.getZoneRewardList(18), nullptr);
}

// Percentages are cut to whole numbers, so 999 of 1000 draws 99 and not a full bar. With a full HP
// of 0 taken as 1, 5 would come to 500 percent and is held at 100, while a negative HP is held at
// 0.
TEST_F(LadderRules, HpBarsTakeAZeroFullHpAsOneAndStayWithinTheBar) {
    const struct {
        int64_t hp, hpMax;
        double percent;
    } kCases[] = {{50, 100, 50}, {999, 1000, 99}, {5, 0, 100}, {0, 0, 0}, {300, 100, 100}, {-4, 100, 0}};
    for (const auto& c : kCases)
        EXPECT_EQ(LadderSceneView::hpPercent(c.hp, c.hpMax), c.percent) << c.hp << "/" << c.hpMax;
}

// The sign is written between name and number, and a negative value brings its own in place of the
// plus.
TEST_F(LadderRules, ABonusReadsItsValueInTenthsOfAPercent) {
    EXPECT_EQ(LadderSceneView::bonusText("攻击", 50), "攻击+5%");
    EXPECT_EQ(LadderSceneView::bonusText("攻击", 55), "攻击+5.5%");
    EXPECT_EQ(LadderSceneView::bonusText("生命", 0), "生命+0%");
    EXPECT_EQ(LadderSceneView::bonusText("防御", -25), "防御-2.5%");
}

}  // namespace
}  // namespace game
