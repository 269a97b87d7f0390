/*
 * Checks the damage ranking panel that shows three places, the role's own place and the rewards.
 * The share text is tested by itself first, and then the panel through setHurtList and setMyHurt.
 * A ranking names the boss, and with it the full health that shares are measured against, so the
 * role's own damage has no share until a usable ranking has come. The first usable ranking also
 * draws the rewards and slides the panel in; later ones refresh the names and shares.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/LevBossData.h"
#include "data/cfg/MonData.h"
#include "engine/sheet/SheetLoader.h"
#include "engine/ui/Text.h"
#include "game/boss/info/RankBossInfoView.h"
#include "game/common/GameItem.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

constexpr uint32_t kFirstBoss = 1;  // 白无常, hp 200000
constexpr uint32_t kOtherBoss = 4;  // 白公子, hp 400000

TEST(BossHurtShare, IsOfTheFullHpWithTwoDecimalsAndLessThanOneForNoDamage) {
    // Shares are rounded, not cut: 123456 of 1000000 is 12.3456% and shows 12.35%. No damage gives
    // "<1%" instead of 0.00%. The last row does not fit 32 bits and goes far beyond 100%, and is
    // still printed in full.
    const struct {
        int64_t hurt, hpMax;
        const char* shown;
    } cases[] = {{0, 100'000, "<1%"},
                 {1234, 100'000, "1.23%"},
                 {100'000, 100'000, "100.00%"},
                 {123'456, 1'000'000, "12.35%"},
                 {4'000'000'000, 1'000, "400000000.00%"}};
    for (const auto& c : cases) EXPECT_EQ(BossHurtRankView::shareText(c.hurt, c.hpMax), c.shown) << c.hurt;
}

class RankPanel : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const char* sheet : {"res/newui/common.csprite", "res/newui/item.csprite"})
            engine::SheetLoader::instance->require(sheet);
        // The layer holds the panel. The fixture keeps a plain pointer to it and does not free it.
        panel = &addTemplate<RankBossInfoView>(sys::LayerManager::instance->getUILayer());
        panel->root().setPosition({0, 200});
    }

    std::string shown(std::string_view name) const { return panel->text(name).getString(); }
    // The order of the pairs is the order of the places, as the record carries no rank of its own.
    static proto::U13047 ranking(uint32_t boss, std::initializer_list<std::pair<const char*, uint32_t>> hurts) {
        proto::U13047 record{.f_id = boss};
        for (const auto& [name, hurt] : hurts) record.list.push_back({.name = name, .hurt = hurt});
        return record;
    }
    // The first cell stands for the whole row of rewards: it has data once they are drawn.
    bool rewarded() const { return panel->nested<GameItem>("item1").getData().has_value(); }
    void settleSlide() { advance(0.5); }

    RankBossInfoView* panel = nullptr;
};

TEST_F(RankPanel, OpensWithNobodyRankedAndTheOwnPlaceFarDown) {
    EXPECT_EQ(shown("selfRankIndex"), "10+");
    EXPECT_EQ(shown("rankText"), config::lang[1472]);
    EXPECT_EQ(shown("name4"), MainRoleVo::instance->name);
    EXPECT_EQ(shown("hurt4"), "0");
    for (const char* name : {"name1", "name2", "name3"}) EXPECT_EQ(shown(name), config::lang[1122]);
    EXPECT_EQ(shown("hurt3"), "");
    EXPECT_FALSE(rewarded());
    EXPECT_TRUE(panel->isShownIn());
}

TEST_F(RankPanel, ARankingFillsItsPlacesAndTheFirstDrawsTheRewardsAndSlidesIn) {
    // Own damage before any ranking shows the place only.
    panel->setMyHurt({.rank = 7, .hurt = 5000});
    // There are three places to show, so rank 7 becomes "4+". The damage stays "0" because no
    // ranking has named a boss yet.
    EXPECT_EQ(shown("selfRankIndex"), "4+");
    EXPECT_EQ(shown("hurt4"), "0");

    panel->hideInfo();
    settleSlide();
    EXPECT_FALSE(panel->isShownIn());

    // 200000 is this boss's full health, hence 100.00%. The second place did no damage but is
    // ranked, so it shows "<1%", while the empty third place shows no share at all.
    panel->setHurtList(ranking(kFirstBoss, {{"青丘", 200'000}, {"白露", 0}}));
    EXPECT_EQ(shown("name1"), "青丘");
    EXPECT_EQ(shown("hurt1"), "100.00%");
    EXPECT_EQ(shown("name2"), "白露");
    EXPECT_EQ(shown("hurt2"), "<1%");
    EXPECT_EQ(shown("name3"), config::lang[1122]);
    EXPECT_EQ(shown("hurt3"), "");
    EXPECT_TRUE(rewarded());
    EXPECT_TRUE(panel->isShownIn());
    settleSlide();

    panel->setMyHurt({.rank = 3, .hurt = 2469});
    EXPECT_EQ(shown("selfRankIndex"), "3");
    // 2469 of 200000 is 1.2345%.
    EXPECT_EQ(shown("hurt4"), "1.23%");
    proto::U13047 ten{.f_id = kFirstBoss};
    for (uint32_t place = 1; place <= 10; ++place) {
        // Place 3 gets 60000 / 3 = 20000, which is 10.00% of 200000. Ten entries also show that a
        // list longer than the three places is accepted.
        ten.list.push_back({.name = fmt::format("玩家{:02}", place), .hurt = 60'000 / place});
    }
    panel->setHurtList(ten);
    EXPECT_EQ(shown("name3"), "玩家03");
    EXPECT_EQ(shown("hurt3"), "10.00%");
    shot("RankBossSceneInfoUI");

    // Later rankings, also of another boss, leave the rewards and where the player put the panel.
    panel->hideInfo();
    settleSlide();
    // Were the rewards drawn again for this boss, the cells would now come out empty, and the
    // check below would fail.
    config::edit(config::LevBossData).DATA1[static_cast<int>(kOtherBoss)].rank_gain.clear();
    panel->setHurtList(ranking(kOtherBoss, {{"玄都", 4000}, {"青丘", 2000}, {"白露", 1000}, {"第四", 500}}));
    // 4000 is measured against the other boss's 400000, so the full health follows the newest
    // ranking even though the rewards do not.
    EXPECT_EQ(shown("hurt1"), "1.00%");
    EXPECT_EQ(shown("name3"), "白露");
    EXPECT_TRUE(rewarded());
    EXPECT_FALSE(panel->isShownIn());
}

TEST_F(RankPanel, ARankingWithoutARowOrAUsableFullHpChangesNothing) {
    auto& rows = config::edit(config::LevBossData).DATA1;
    rows[2].mon_id = 999'999;                                             // no monster row
    config::edit(config::MonData).monster[rows.at(3).mon_id].hp_max = 0;  // no full hp
    // Ids 0 and 99 have no boss row, 2 has no monster behind it and 3 has a full health of 0,
    // which cannot be divided by. After these the panel must look as it did when it opened, and
    // the own damage still has nothing to be measured against.
    for (const uint32_t boss : {0U, 99U, 2U, 3U}) panel->setHurtList(ranking(boss, {{"青丘", 10}}));
    panel->setMyHurt({.rank = 1, .hurt = 10});
    EXPECT_EQ(shown("name1"), config::lang[1122]);
    EXPECT_EQ(shown("hurt4"), "0");
    EXPECT_FALSE(rewarded());
}

}  // namespace
}  // namespace game
