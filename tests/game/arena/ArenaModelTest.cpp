/*
 * Checks what the arena model derives from the shipped tables and from server messages, without
 * booting a game: purchase prices, daily reward tiers, the order of rival lists and the opponent's
 * record. The tests feed a model through its setters and read the outcome back through its
 * getters. The tables are loaded once for the suite, before a model is asked for anything.
 */
#include <gtest/gtest.h>

#include "game/arena/ArenaModel.h"
#include "support/ShippedTables.h"

namespace game {
namespace {

using namespace proto;

constexpr uint8_t kSkinSteed = 64;
constexpr uint8_t kSkinFashion = 81;
constexpr int kMountWithChassis = 2001;

class ArenaRules : public testing::Test {
protected:
    static void SetUpTestSuite() { support::loadShippedTables(); }

    static ArenaModel boughtSoFar(int bought) {
        ArenaModel model;
        model.setArenaInfo({.buy_count = static_cast<uint8_t>(bought)});
        return model;
    }

    // Sex and looks vary by case; the fixed values are those the opponent's record is compared
    // with later.
    static ArenaFighter fighter(uint8_t sex, std::vector<ShowArg> looks = {}) {
        return {.rank = 7,
                .rid = {3, 9},
                .name = "敌手",
                .lev = 88,
                .sex = sex,
                .fc = 1500,
                .hp_max = 4000,
                .show_arg = std::move(looks)};
    }
};

TEST_F(ArenaRules, ThePriceOfTheNextPurchasesFollowsWhatIsBought) {
    // The price rises with the number bought until it stays at 100: after 2, three more cost 60 +
    // 80 + 100. Ten is the most that can be bought, so after 9 a request for 3 is priced as the
    // single one left, and from 10 on the answer is -1.
    const struct {
        int bought;
        int count;
        int64_t price;
    } cases[] = {{0, 1, 20}, {4, 1, 100}, {9, 1, 100}, {2, 3, 60 + 80 + 100}, {9, 3, 100}, {10, 1, -1}, {12, 1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(boughtSoFar(c.bought).getBuyTotalPrice(c.count), c.price) << c.bought << " bought, " << c.count;
    }
}

TEST_F(ArenaRules, TheDailyRewardTiersCoverEveryRankUpToTheLast) {
    const ArenaModel model;
    const std::vector<ArenaAward>& tiers = model.getAwardList();
    ASSERT_EQ(tiers.size(), 13);
    EXPECT_EQ(tiers.front().rank, 1);
    EXPECT_FALSE(tiers.front().lastRank);
    // A tier runs from the rank after lastRank up to rank, so this one covers 4 and 5, which both
    // earn 5500 below. The first tier has no lastRank.
    EXPECT_EQ(tiers[3].rank, 5);
    EXPECT_EQ(tiers[3].lastRank, 3);
    EXPECT_EQ(&model.getAwardList(), &tiers) << "built once";

    // Rank 999999 still falls in the last tier; 1000000 lies beyond it and gets no value, not 0.
    const struct {
        int64_t rank;
        std::optional<int64_t> honour;
    } cases[] = {{1, 8000}, {4, 5500}, {5, 5500}, {101, 1500}, {999999, 1000}, {1000000, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(model.awardOf(c.rank), c.honour) << c.rank;
}

TEST_F(ArenaRules, RivalListsAreKeptByTypeWithTheLargestRankFirst) {
    ArenaModel model;
    EXPECT_EQ(model.getRivalInfo(ArenaRivalType::topThree), nullptr);
    model.setRivalInfo({.type = 2, .list = {{.rank = 1}, {.rank = 2}, {.rank = 3}}});
    // Type 1 is the default list. 40 arrives before 52, yet 52 must come out first.
    model.setRivalInfo({.type = 1, .list = {{.rank = 40}, {.rank = 52}}});

    std::vector<uint32_t> ranks;
    for (const ArenaRival& rival : *model.getRivalInfo(ArenaRivalType::topThree)) ranks.push_back(rival.rank);
    EXPECT_EQ(ranks, (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_EQ(model.getRivalInfo(ArenaRivalType::default_)->front().rank, 52);
}

TEST_F(ArenaRules, TheOpponentsRecordComesFromTheSecondFighter) {
    // Without a fashion the figure follows the sex, 101 for 1 and 102 for 0; a fashion's id
    // replaces it. The mount with a chassis sets chassisId and turns status_steed to 2. A look
    // with an unknown key, here 250, is passed over.
    const struct {
        const char* what;
        ArenaFighter opponent;
        int resId;
        int chassis;
    } cases[] = {
        {"a man without a fashion", fighter(1), 101, 0},
        {"a woman without a fashion", fighter(0), 102, 0},
        {"a fashion", fighter(1, {{kSkinFashion, 1203}}), 1203, 0},
        {"a mount with a chassis", fighter(0, {{kSkinSteed, kMountWithChassis}}), 102, 7001},
        {"an unknown look", fighter(1, {{250, 5}}), 101, 0},
    };
    for (const auto& c : cases) {
        ArenaModel model;
        model.setArenaResult({.result = 1, .id = 3, .rank = 5, .self = {fighter(1), c.opponent}});
        const ObjVoPtr& record = model.getChallengeRivalInfo();
        ASSERT_TRUE(record) << c.what;
        EXPECT_EQ(record->resId, c.resId) << c.what;
        EXPECT_EQ(record->chassisId, c.chassis) << c.what;
        EXPECT_EQ(record->status_steed, c.chassis ? 2 : 0) << c.what;
        // The record bears a fixed id for the figure; the opponent's own role id is kept apart and
        // read through challengeRivalRoleId().
        EXPECT_EQ(record->id, Int64::of(ArenaModel::kRivalFigureId)) << c.what;
        EXPECT_EQ(model.challengeRivalRoleId(), (Int64{3, 9})) << c.what;
        EXPECT_EQ(record->name, "敌手");
        EXPECT_EQ(record->role_lev, 88);
        EXPECT_EQ(record->role_fc, 1500);
        EXPECT_EQ(record->shadowId, 1001);
        EXPECT_EQ(record->hp, 4000);
        EXPECT_EQ(record->hp_max, 4000);
    }
}

// A decision that names no opponent keeps none, and forgets the one of the fight before.
TEST_F(ArenaRules, ADecisionWithoutASecondFighterKeepsNoOpponent) {
    ArenaModel model;
    model.setArenaResult({.self = {fighter(1), fighter(0)}});
    ASSERT_TRUE(model.getChallengeRivalInfo());
    model.setArenaResult({.result = 1, .self = {fighter(1)}});
    EXPECT_FALSE(model.getChallengeRivalInfo());
    // The role id falls back to its default together with the record, while the result itself is
    // still kept.
    EXPECT_EQ(model.challengeRivalRoleId(), Int64{});
    ASSERT_TRUE(model.getArenaResult());
    EXPECT_EQ(model.getArenaResult()->result, 1);
    model.setArenaResult({});
    EXPECT_FALSE(model.getChallengeRivalInfo());
}

}  // namespace
}  // namespace game
