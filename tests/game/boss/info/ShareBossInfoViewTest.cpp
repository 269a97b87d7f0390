// The share-boss scene's side panel as the boss HUD drives it: the summoner's and a helper's groups, the first record
// of a visit only, and the tab that slides it out and in.
#include "data/cfg/ShareBossData.h"
#include "game/boss/BossInfoPanel.h"
#include "game/boss/info/ShareBossInfoView.h"
#include "game/common/GameItem.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

/// Longer than a slide.
constexpr double kShareBossInfoViewSlideDone = 0.2;

class ShareBossPanel : public support::InGame {
protected:
    static constexpr uint32_t kBoss = 30001;

    void SetUp() override {
        InGame::SetUp();
        openPanel();
    }
    /// A new panel where the boss scene HUD holds it, as the HUD makes one at each visit.
    void openPanel() {
        if (panel) panel->close();
        const boss_panels::Maker make = boss_panels::find(BossType::Share, BossPanelSlot::Info);
        ASSERT_NE(make, nullptr);
        panel = make();
        panel->open();
        engine::Node& holder =
            sys::LayerManager::instance->getLayer(sys::Layer::UI).addChild(engine::make<engine::Node>());
        holder.setPosition({0, 360});
        panel->setParent(&holder);
        settle();
    }
    void TearDown() override {
        if (panel) panel->close();
        panel = {};
        InGame::TearDown();
    }

    void record(uint8_t type, uint32_t baseId = kBoss) {
        panel->setShareFightInfo({.base_id = baseId, .step = 2, .quality = 4, .type = type, .name = "青丘"});
        settle();
        advance(kShareBossInfoViewSlideDone);
    }
    float x() { return panel->getRoot()->getPosition().x; }
    int itemOf(std::string_view cell) {
        const auto& data = getClass<GameItem>(find(fmt::format("ShareBossSceneInfoUI/{}", cell))).getData();
        return data ? static_cast<int>(data->base_id) : 0;
    }
    bool shown(std::string_view widget) { return isShown(fmt::format("ShareBossSceneInfoUI/{}", widget)); }

    engine::Owned<BossInfoPanel> panel;
};

TEST_F(ShareBossPanel, WaitsOutOfTheScreenUntilItsRecordAndThenShowsTheSummonersRewards) {
    EXPECT_LT(x(), 0);
    EXPECT_FALSE(shown("selfInfo"));
    EXPECT_FALSE(shown("helpInfo"));
    EXPECT_TRUE(shown("showBtn"));

    record(proto::U20310::kOwn);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_TRUE(shown("selfInfo"));
    EXPECT_FALSE(shown("helpInfo"));
    EXPECT_TRUE(shown("hideBtn"));
    EXPECT_EQ(textOf("ShareBossSceneInfoUI/roleName"), "青丘");
    EXPECT_THAT(textOf("ShareBossSceneInfoUI/gradeText"), testing::EndsWith(util::Tools::changeQualityName(4)));
    const auto& row = config::ShareBossData.DATA3.at(static_cast<int>(kBoss));
    EXPECT_EQ(itemOf("item_1"), row.rank_gain.at(0).base_id);
    EXPECT_EQ(itemOf("scrore_item"), row.gain_hurt.at(0).base_id);
    shot("share-boss-panel");

    // Later records of the same visit change nothing, whatever they say.
    record(2);
    EXPECT_TRUE(shown("selfInfo"));
    EXPECT_FALSE(shown("helpInfo"));
}

TEST_F(ShareBossPanel, AnyOtherTypeShowsTheHelpersReward) {
    for (const uint8_t type : {0, 2}) {
        SCOPED_TRACE(type);
        openPanel();
        record(type);
        EXPECT_FALSE(shown("selfInfo"));
        EXPECT_TRUE(shown("helpInfo"));
        EXPECT_EQ(textOf("ShareBossSceneInfoUI/roleName_2"), "青丘");
        EXPECT_EQ(itemOf("help_item"), config::ShareBossData.DATA3.at(static_cast<int>(kBoss)).gain_help.at(0).base_id);
    }
}

TEST_F(ShareBossPanel, ABossWithoutItsRowShowsNoRewardsAndTheTabStopsARunningSlide) {
    record(proto::U20310::kOwn, 99999);
    EXPECT_TRUE(shown("selfInfo"));
    EXPECT_FALSE(shown("item_1"));
    EXPECT_EQ(itemOf("scrore_item"), 0);

    // The main screen, which the HUD hides in the scene, covers the tab here: the panel is driven as its tab would.
    auto& shareInfo = static_cast<ShareBossInfoView&>(*panel);
    shareInfo.hideInfo();
    advance(0.04);
    EXPECT_LT(x(), 0);
    shareInfo.showInfo();
    advance(kShareBossInfoViewSlideDone);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_TRUE(shown("hideBtn"));
    EXPECT_FALSE(shown("showBtn"));
}

}  // namespace
}  // namespace game
