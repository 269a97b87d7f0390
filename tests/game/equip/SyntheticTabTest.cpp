#include "data/cfg/CombineData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_161.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "game/base/BaseView.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/equip/CraftingTexts.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/ForgeTabs.h"
#include "sys/Scope.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using support::itemEntry;

constexpr int kFragment = 4060201;  // thirty make one bubble, by recipe 101
const engine::Color kWhite{255, 255, 255, 255};
const engine::Color kRed{255, 0, 0, 255};

class SyntheticTab : public ForgeTabs {
protected:
    void SetUp() override {
        ForgeTabs::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(MainEvent::OPEN_VIEW, [this](const OpenedView& view) { opened.push_back(view); });
    }

    /// The fragments in two copies, the bound one first.
    void holdFragments(int64_t bound, int64_t unbound) {
        proto::ItemEntry boundCopy = itemEntry(100, kFragment, bound);
        boundCopy.bind = 1;
        ForgeScenario::holdInBag({boundCopy, itemEntry(101, kFragment, unbound)});
    }
    void openSynthesis() { openForge("EquipSynthetic"); }

    std::string richText(std::string_view name) { return find<engine::RichText>(name).getPlainText(); }
    engine::Color countColor() { return find<engine::RichText>("strNumberHave").getRuns().front().style.color; }
    /// The list's rows from the top, "group" or "recipe", with the recipes' titles.
    std::string rowAt(int index) { return textOf(fmt::format("EquipSyntheticUI/listEquip/{}", index)); }
    bool framed(int index) { return isShown(fmt::format("EquipSyntheticUI/listEquip/{}/select_s", index)); }
    bool dotted(int index) {
        return util::Tools::hasRedPoint(find(fmt::format("EquipSyntheticUI/listEquip/{}", index)));
    }
    /// Scrolls the row into view first.
    void tapRow(int index, std::string_view area) {
        find<engine::ListView>("EquipSyntheticUI/listEquip").jumpToItem(index, {0.5f, 0.5f}, {0.5f, 0.5f});
        settle();
        tap(fmt::format("EquipSyntheticUI/listEquip/{}/{}", index, area));
    }
    int rowCount() { return find<engine::ListView>("EquipSyntheticUI/listEquip").getItemCount(); }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::vector<OpenedView> opened;
};

TEST_F(SyntheticTab, TheBoundOnlySwitchCountsTheBoundFragmentsForThePanelAndBothButtons) {
    holdFragments(40, 60);
    openSynthesis();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().kind, 1);
    EXPECT_EQ(opened.back().id.asInt(), 4);

    // The first pass unfolds the first group, whose first recipe has a dot, and shows that recipe.
    EXPECT_TRUE(find<engine::CheckBox>("syntheticCheck").isSelected());
    EXPECT_EQ(textOf("currentName"), "云纹气泡碎片");
    EXPECT_EQ(textOf("nextName"), "云纹气泡");
    EXPECT_EQ(richText("strNumberSynthetic"), "1");
    EXPECT_EQ(richText("strNumberHave"), "40/30");
    EXPECT_EQ(countColor(), kWhite);
    EXPECT_THAT(rowAt(1), testing::HasSubstr("( 3 )"));  // the row counts every copy
    EXPECT_TRUE(framed(1));
    EXPECT_TRUE(dotted(0));
    EXPECT_TRUE(dotted(1));

    tap("btnSynthetic");
    EXPECT_EQ(sent<proto::P16106>().id, 101);
    EXPECT_EQ(sent<proto::P16106>().num, 1);

    tap("syntheticCheck");
    EXPECT_EQ(richText("strNumberHave"), "100/30");
    tap("btnSynthetic");
    EXPECT_EQ(sent<proto::P16106>().num, 3);
    tap("btnSynthetic_0");
    EXPECT_EQ(sent<proto::P16106>().num, 1);

    // Too few bound copies: red, and neither button sends.
    tap("syntheticCheck");
    proto::ItemEntry fewerBound = itemEntry(100, kFragment, 20);
    fewerBound.bind = 1;
    receive(proto::U16003{config::STORAGETYPE_BAG, {fewerBound, itemEntry(101, kFragment, 100)}});
    settle();
    EXPECT_EQ(richText("strNumberHave"), "20/30");
    EXPECT_EQ(richText("strNumberSynthetic"), "0");
    EXPECT_EQ(countColor(), kRed);
    EXPECT_THAT(rowAt(1), testing::HasSubstr("( 4 )"));
    peer().clearSent();
    tap("btnSynthetic_0");
    tap("btnSynthetic");
    EXPECT_FALSE(hasSent<proto::P16106>());
    EXPECT_THAT(notices, testing::Each(config::lang[CraftingTexts::kTooFewMaterials]));
    EXPECT_EQ(notices.size(), 2u);
}

TEST_F(SyntheticTab, TheFirstPassOpensTheFirstMarkedRecipeAndTheFrameFollowsTheChosenRecipeThroughFolding) {
    // Only the third recipe of the second group has its material held.
    config::edit(config::CombineData).synthetic[203].loss = {{kRefiningStone, 0, 5}};
    holdInBag({{kRefiningStone, 5}});
    openSynthesis();

    // Group 2 unfolds below group 1 with its dot; its third recipe is framed, dotted and shown.
    EXPECT_TRUE(dotted(1));
    EXPECT_FALSE(dotted(0));
    EXPECT_TRUE(framed(4));
    EXPECT_TRUE(dotted(4));
    EXPECT_EQ(textOf("currentName"), "精炼石");
    EXPECT_EQ(richText("strNumberHave"), "0/5");  // the switch counts the bound stones only

    // Tapping the chosen group folds it away and leaves the panel; tapping it again brings the frame back on it.
    constexpr int kGroups = 4;
    const int unfolded = rowCount();
    ASSERT_GT(unfolded, kGroups + 3);
    tap("EquipSyntheticUI/listEquip/1/Panel_1");
    EXPECT_EQ(rowCount(), kGroups);
    EXPECT_EQ(textOf("currentName"), "精炼石");
    tap("EquipSyntheticUI/listEquip/1/Panel_1");
    EXPECT_EQ(rowCount(), unfolded);
    EXPECT_TRUE(framed(4));
    EXPECT_FALSE(framed(2));

    // A bag change while folded keeps it folded.
    tap("EquipSyntheticUI/listEquip/1/Panel_1");
    addToBag(102, kFragment, 3);
    settle();
    EXPECT_EQ(rowCount(), kGroups);

    // Another group starts at its first recipe, framed.
    tap("EquipSyntheticUI/listEquip/0/Panel_1");
    EXPECT_TRUE(framed(1));
    EXPECT_EQ(textOf("currentName"), "云纹气泡碎片");
    tap("EquipSyntheticUI/listEquip/3/Image_1");
    EXPECT_TRUE(framed(3));
    EXPECT_FALSE(framed(1));
    EXPECT_EQ(textOf("nextName"), "竹影气泡");
}

TEST_F(SyntheticTab, AMarkOfARecipeAboveTheLevelLightsItsGroupWhichOpensAtItsFirstRecipe) {
    // The ninth recipe of the second group opens at level 60, far above the role's.
    config::edit(config::CombineData).synthetic[209].loss = {{kRefiningStone, 0, 5}};
    holdInBag({{kRefiningStone, 5}});
    openSynthesis();
    EXPECT_TRUE(dotted(1));
    EXPECT_TRUE(framed(2));
    for (int row = 2; row < rowCount() - 2; ++row) EXPECT_FALSE(dotted(row)) << row;
    EXPECT_EQ(textOf("currentName"), "一级红玛瑙");
}

TEST_F(SyntheticTab, WithoutMarksTheFirstGroupOpensAndAReopenedWindowStartsAgainWithTheSwitchOn) {
    openSynthesis();
    EXPECT_TRUE(framed(1));
    EXPECT_FALSE(dotted(0));
    EXPECT_EQ(textOf("currentName"), "云纹气泡碎片");

    // A first tap on the group that was opened without one starts it again at its first recipe, frame and all.
    tap("EquipSyntheticUI/listEquip/3/Image_1");
    tap("EquipSyntheticUI/listEquip/0/Panel_1");
    EXPECT_TRUE(framed(1));
    EXPECT_FALSE(framed(3));
    EXPECT_EQ(textOf("nextName"), "云纹气泡");

    tap("syntheticCheck");
    EXPECT_FALSE(find<engine::CheckBox>("syntheticCheck").isSelected());
    sys::fire(View::CLOSE_VIEW);
    settle();
    ASSERT_FALSE(isOpen("EquipSyntheticUI"));
    openSynthesis();
    EXPECT_TRUE(find<engine::CheckBox>("syntheticCheck").isSelected());
}

TEST_F(SyntheticTab, MakingAllSendsAtMostWhatTheCountsSixteenBitsHold) {
    holdFragments(0, 30 * 70000);
    openSynthesis();
    tap("syntheticCheck");
    tap("btnSynthetic");
    EXPECT_EQ(sent<proto::P16106>().num, 65535);
}

TEST_F(SyntheticTab, TheIdIsTheGroupTimesAHundredAndThePlace) {
    // Twelve recipes in the second group, the last of which is chosen.
    auto& recipes = config::edit(config::CombineData).synthetic;
    for (int place = 10; place <= 12; ++place) {
        auto& recipe = recipes[200 + place] = recipes[201];
        recipe.id = 200 + place;
        recipe.desc = fmt::format("配方{}", place);
    }
    setAttrs({{"role_lev", 100}});
    holdInBag({{kRedGem, 3 * 2}});
    openSynthesis();
    tapRow(9, "Panel_1");  // below the first group's eight recipes
    tap("syntheticCheck");
    tapRow(13, "Image_1");
    tap("btnSynthetic_0");
    EXPECT_EQ(sent<proto::P16106>().id, 212);
}

}  // namespace
}  // namespace game
