/*
 * Checks the rules of TowerModel on the loaded tables of both towers, without a running game. A
 * test builds a model from one table set, gives it records of current layer, highest layer, score
 * and kills, and reads back what a panel would show. The later tests cover falling after a death,
 * the replacement of records, the sorting of the rank, and the direction in which a change of
 * layer is drawn.
 */
#include <array>

#include <gtest/gtest.h>

#include "data/cfg/TowerData.h"
#include "game/tower/TowerModel.h"
#include "support/ShippedTables.h"

namespace game {
namespace {

using Layer = TowerModel::Layer;

class TowerRules : public testing::Test {
protected:
    // Loads the tables once for all tests of the suite, before the first model is built from them.
    static void SetUpTestSuite() { support::loadShippedTables(); }

    static std::array<const config::TowerTables*, 2> bothTables() {
        return {&config::TowerData, &config::CrossTowerData};
    }
};

// What the panel shows for each record, on the shipped tables of both towers, whose thresholds are alike.
TEST_F(TowerRules, TheNextLayerThresholdAndRewardsFollowTheRecord) {
    // The score picks the first threshold above it: 999 still aims at 1000, while exactly 1000
    // moves on to 2000 and the second row. The current layer and the highest one lead apart after
    // a fall: with 2 and 3 the next layer is 3, but the first-arrival reward is that of layer 4,
    // as layer 3 has been reached before.
    const struct {
        const char* what;
        std::optional<Layer> record;
        int nextLayer;
        int nextScore;
        int scoreRow;       // of score_reward, from 1
        int firstGainFrom;  // the layer whose first-arrival reward shows; 0 for none
        bool attained;
        bool allScores;
    } kCases[] = {
        {"before any record", std::nullopt, 1, 0, 1, 2, false, false},
        {"at the first threshold", Layer{3, 3, 1000, 0}, 4, 2000, 2, 4, false, false},
        {"just below it", Layer{1, 1, 999, 2}, 2, 1000, 1, 2, false, false},
        {"past every threshold", Layer{5, 5, 9000, 0}, 6, 8000, 8, 6, false, true},
        {"on the top layer", Layer{9, 9, 8000, 0}, 9, 8000, 8, 9, true, true},
        {"fallen below the highest", Layer{2, 3, 0, 0}, 3, 1000, 1, 4, false, false},
        {"past the table's layers", Layer{200, 200, 0, 0}, 9, 1000, 1, 0, false, false},
    };
    for (const config::TowerTables* tables : bothTables()) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(c.what);
            TowerModel model(*tables);
            // Without a record the setter is not called at all, which differs from a record full
            // of zeros.
            if (c.record) model.setTowerInfo(*c.record);
            EXPECT_EQ(model.getNextRewardLayer(), c.nextLayer);
            EXPECT_EQ(model.getNextRewardScore(), c.nextScore);
            // Compares addresses: the model hands out the table's own list and not a copy.
            EXPECT_EQ(model.getNextScoreRewardList(), &tables->score_reward.at(c.scoreRow - 1).gain);
            // Layers count from 1 and rows from 0. No reward is expected as a null pointer, as for
            // layer 200.
            EXPECT_EQ(model.getNextFirstUpRewardList(),
                      c.firstGainFrom ? &tables->layer_cfg.at(c.firstGainFrom - 1).first_gain : nullptr);
            EXPECT_EQ(model.isAttainMaxLayer(), c.attained);
            EXPECT_EQ(model.isInMaxLayer(), c.attained);
            EXPECT_EQ(model.isGetAllScoreReward(), c.allScores);
        }
    }
}

TEST_F(TowerRules, ADeathDropsALayerOnlyWhereTheTableSays) {
    for (const config::TowerTables* tables : bothTables()) {
        TowerModel model(*tables);
        EXPECT_FALSE(model.isFallLayer());
        std::vector<int> falling;
        // Runs one past the table at either end, and neither 0 nor 10 may count as a layer to fall
        // from.
        for (int cell = 0; cell <= 10; ++cell) {
            model.setTowerInfo({cell, cell, 0, 0});
            if (model.isFallLayer()) falling.push_back(cell);
        }
        EXPECT_EQ(falling, (std::vector{2, 3, 5, 6, 9}));
    }
    std::vector<int> kills;
    // The kills needed on layers 5 to 8 of the tower across servers, read from rows 4 to 7.
    for (int cell = 5; cell <= 8; ++cell) kills.push_back(config::CrossTowerData.layer_cfg.at(cell - 1).kill);
    EXPECT_EQ(kills, (std::vector{7, 9, 10, 12}));
}

TEST_F(TowerRules, RecordsReplaceEachOtherAndTheRankIsSortedOnArrival) {
    TowerModel model(config::TowerData);
    model.setTowerInfo({1, 1, 0, 0});
    // The first record has nothing to replace, so there is no earlier one to give.
    EXPECT_EQ(model.getLastTowerInfo(), nullptr);
    model.setTowerInfo({2, 2, 10, 0});
    EXPECT_EQ(model.getLastTowerInfo()->cell, 1);
    EXPECT_EQ(model.getTowerInfo()->cell, 2);

    model.setScoreRank({5, 10, {{3, {}, "丙", 1}, {1, {}, "甲", 9}, {2, {}, "乙", 5}}});
    std::vector<std::string> names;
    for (const auto& entry : model.getScoreRank()->list) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"甲", "乙", "丙"}));
}

// The direction of a change is judged against the layer the panel showed last, and against the record being
// replaced while the panel has shown none yet.
TEST_F(TowerRules, TheDirectionOfAChangeOfLayer) {
    // shown is the layer the panel drew last, 0 for none, and previous is the record held when the
    // new cell arrives. With neither there is nothing to compare, and the direction stays as
    // wasDown had it; the same holds for an unchanged layer.
    const struct {
        const char* what;
        int shown;
        std::optional<int> previous;
        bool wasDown;
        int cell;
        bool down;
    } kCases[] = {
        {"a fall after the panel showed a climb", 3, 3, false, 2, true},
        {"a climb after it showed a fall", 2, 2, true, 3, false},
        {"the same layer keeps the direction", 4, 4, true, 4, true},
        {"a fall before the panel showed any change", 0, 3, false, 2, true},
        {"a climb before it showed any", 0, 2, true, 3, false},
        {"the first record of all", 0, std::nullopt, true, 1, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        TowerModel model(config::TowerData);
        if (c.previous) model.setTowerInfo({*c.previous, *c.previous, 0, 0});
        // The old layer and the old direction have to be in place before judgeDirection, which is
        // given the new cell while the model still holds the previous record.
        model.setCurLayer(c.shown);
        model.checkIsDown(c.wasDown);
        model.judgeDirection(c.cell);
        EXPECT_EQ(model.getIsDown(), c.down);
    }
}

}  // namespace
}  // namespace game
