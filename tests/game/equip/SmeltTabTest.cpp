#include "data/proto/proto_161.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/BaseView.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipSmeltView.h"
#include "game/equip/ForgeTabs.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr int kGreenSaddle = 8210101;   // colour 2, 20 forge points
constexpr int kGoldenSaddle = 8250104;  // colour 5, 120 forge points

/// The furnace's levels are reached at 500, 2000, 4500, 8000 and 12500 forge points.
class SmeltTab : public ForgeTabs {
protected:
    static proto::ItemEntry piece(int id, int baseId, int bind, int64_t count = 1) {
        proto::ItemEntry entry = support::itemEntry(id, baseId, count);
        entry.bind = proto::fit(bind);
        return entry;
    }
    static EquipSmeltView& page() { return dynamic_cast<EquipSmeltView&>(EquipCtrl::instance->getView("EquipSmelt")); }
    std::vector<uint32_t> smelted() {
        std::vector<uint32_t> ids;
        for (const proto::ItemIdEntry& item : sent<proto::P16108>().items) ids.push_back(item.id);
        return ids;
    }
    void tapCell(int position) {
        EquipSmeltItem* cell = page().stuff().cell(position);
        ASSERT_NE(cell, nullptr);
        tap(cell->root());
    }
    /// A child of the furnace panel's attribute rows: row k's name is tagged k1, its value k2, its arrow k3.
    engine::Node& attrCell(int tag) { return *find("layoutAttr").findChildByTag(tag); }
    float percentOf(std::string_view bar) { return find<engine::LoadingBar>(bar).getPercent(); }
    std::string centreNotice() {
        tick(12);
        return textOf("center_notice_box");
    }
};

TEST_F(SmeltTab, FiveSparePiecesDotTheTabAndOpenCheckedButThePreciousOnes) {
    ForgeScenario::holdInBag({piece(1, kGreenSaddle, 1), piece(2, kGreenSaddle, 1), piece(3, kGreenSaddle, 0),
                              piece(4, kGreenSaddle, 1), piece(5, kGoldenSaddle, 0)});
    // Four that the preselection chooses give no dot.
    EXPECT_TRUE(EquipCtrl::instance->computePop("EquipSmelt").empty());
    ForgeScenario::holdInBag({piece(1, kGreenSaddle, 1), piece(2, kGreenSaddle, 1), piece(3, kGreenSaddle, 0),
                              piece(4, kGreenSaddle, 1), piece(6, kGoldenSaddle, 1), piece(5, kGoldenSaddle, 0)});
    openForge("EquipSmelt");
    EXPECT_TRUE(util::Tools::hasRedPoint(find("Button_5_0")));
    EXPECT_FALSE(find<engine::Button>("Button_5_0").isEnabled());
    EXPECT_FALSE(isShown("Button_5"));
    EXPECT_FALSE(isShown("Panel_10"));
    EXPECT_FALSE(isShown("Text_1_0"));
    EXPECT_EQ(textOf("Text_1"), "选择要熔炼的装备");
    // Bound, and below colour 5: all but the unbound golden saddle, 4 x 20 + 120.
    EXPECT_EQ(textOf("textAddExp"), "+200");
    EXPECT_EQ(textOf("textSmeltLev"), "熔炉等级：0级");
    EXPECT_EQ(textOf("textExpProgress"), "0/500");
    EXPECT_FLOAT_EQ(percentOf("progPreView"), 40);

    tap("btnSmelt");
    EXPECT_THAT(smelted(), UnorderedElementsAre(1, 2, 3, 4, 6));

    // Checking the precious one asks each time; only a yes sends.
    const int precious = 6;
    tapCell(precious);
    EXPECT_EQ(textOf("textAddExp"), "+320");
    peer().clearSent();
    tap("btnSmelt");
    EXPECT_THAT(textOf("DiscardPanelUI/discardText"), HasSubstr("未绑定的橙色"));
    tap("DiscardPanelUI/cancelButton");
    EXPECT_FALSE(hasSent<proto::P16108>());
    tap("btnSmelt");
    tap("DiscardPanelUI/confirmButton");
    EXPECT_THAT(smelted(), UnorderedElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(SmeltTab, TheBarsMeasureTheTotalAgainstTheNextLevelsTotal) {
    struct Case {
        int64_t points;
        int64_t gain;  ///< In green saddles of 20.
        std::string level, progress;
        float bar, preview;
        bool rises;
    };
    const Case cases[] = {
        {499, 0, "熔炉等级：0级", "499/500", 99.8f, 0, false},
        {500, 1, "熔炉等级：1级", "500/2000", 25, 26, false},
        {1000, 1, "熔炉等级：1级", "1000/2000", 50, 51, false},
        // Past two levels at once: the rise up to the third, and a full preview.
        {1990, 150, "熔炉等级：1级", "1990/2000", 99.5f, 100, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.points);
        setAttr("assets_item_forge", each.points);
        ForgeScenario::holdInBag(each.gain ? std::vector{piece(1, kGreenSaddle, 1, each.gain)}
                                           : std::vector<proto::ItemEntry>{});
        openForge("EquipSmelt");
        EXPECT_EQ(textOf("textSmeltLev"), each.level);
        EXPECT_EQ(textOf("textExpProgress"), each.progress);
        EXPECT_NEAR(percentOf("progSmeltExp"), each.bar, 0.01);
        EXPECT_NEAR(percentOf("progPreView"), each.preview, 0.01);
        EXPECT_EQ(isShown("textAddExp"), each.gain > 0);
        EXPECT_EQ(isShown("Text_1_0"), each.gain == 0);
        // The first row's attributes, at 0 below it; the arrows only for a rise.
        EXPECT_EQ(dynamic_cast<engine::Text&>(attrCell(11)).getString(), "攻    击：");
        EXPECT_EQ(attrCell(13).isVisible(), each.rises);
        EXPECT_TRUE(find<engine::Button>("btnSmelt").isEnabled());
        sys::fire(View::CLOSE_VIEW);
        settle();
    }
}

TEST_F(SmeltTab, AtTheTopLevelNothingCanBeSmelted) {
    setAttr("assets_item_forge", 13000);
    ForgeScenario::holdInBag({piece(1, kGreenSaddle, 1)});
    openForge("EquipSmelt");
    EXPECT_EQ(textOf("textSmeltLev"), "熔炉等级：5级（已满级）");
    EXPECT_EQ(textOf("textExpProgress"), "12500/12500");
    EXPECT_FLOAT_EQ(percentOf("progSmeltExp"), 100);
    EXPECT_FLOAT_EQ(percentOf("progPreView"), 0);
    EXPECT_FALSE(isShown("textAddExp"));
    EXPECT_FALSE(find<engine::Button>("btnSmelt").isEnabled());
}

TEST_F(SmeltTab, TheChoiceFollowsTheItemsThroughBagChanges) {
    ForgeScenario::holdInBag({piece(1, kGreenSaddle, 0), piece(2, kGoldenSaddle, 0), piece(3, kGreenSaddle, 1)});
    openForge("EquipSmelt");
    // Unchecking both checked ones leaves nothing to smelt.
    tapCell(1);
    tapCell(2);
    tap("btnSmelt");
    EXPECT_THAT(centreNotice(), HasSubstr("请先选择要熔炼的物品"));
    EXPECT_FALSE(hasSent<proto::P16108>());

    tapCell(3);  // the golden saddle, last in the list
    tapCell(2);  // the bound green one
    // A bound newcomer comes in unchecked; the checked ones stay checked wherever they move.
    receive(proto::U16003{config::STORAGETYPE_BAG, {piece(7, kGreenSaddle, 1)}});
    tap("btnSmelt");
    tap("DiscardPanelUI/confirmButton");
    EXPECT_THAT(smelted(), UnorderedElementsAre(2, 3));

    // What left the bag while the question stood open is not sent.
    peer().clearSent();
    tap("btnSmelt");
    receive(proto::U16004{config::STORAGETYPE_BAG, {{2, kGoldenSaddle}, {3, kGreenSaddle}}});
    tap("DiscardPanelUI/confirmButton");
    EXPECT_THAT(centreNotice(), HasSubstr("所选物品已不在背包中"));
    EXPECT_FALSE(hasSent<proto::P16108>());
}

TEST_F(SmeltTab, TheReplyRedrawsTheFurnaceAndComingBackChoosesAfresh) {
    ForgeScenario::holdInBag({piece(1, kGreenSaddle, 1), piece(2, kGreenSaddle, 1)});
    openForge("EquipSmelt");
    tap("btnSmelt");
    receive(proto::U16004{config::STORAGETYPE_BAG, {{1, kGreenSaddle}, {2, kGreenSaddle}}});
    setAttr("assets_item_forge", 540);
    receive(proto::U16109{});
    EXPECT_EQ(textOf("textSmeltLev"), "熔炉等级：1级");
    EXPECT_EQ(textOf("textExpProgress"), "540/2000");
    EXPECT_FALSE(isShown("textAddExp"));
    EXPECT_TRUE(isShown("Text_1_0"));

    // A newcomer starts unchecked, until the player comes back to the page.
    receive(proto::U16003{config::STORAGETYPE_BAG, {piece(3, kGreenSaddle, 1)}});
    EXPECT_TRUE(page().stuff().chosenIds().empty());
    page().showCallback();
    EXPECT_THAT(page().stuff().chosenIds(), ElementsAre(3));
}

TEST_F(SmeltTab, AFirstDotOfDrawingsAloneOpensTheDrawingMode) {
    constexpr int kDrawing = 3030102;
    ForgeScenario::holdInBag({piece(1, kDrawing, 0), piece(2, kGreenSaddle, 1)});
    setAttr("forge_map", 35);
    // The forge hands the furnace's dot alone, and the container hands it as the page loads; so the page stands here
    // in the forge's window in place of the tier page, and takes its first dots from the test.
    openForge();
    TabPage& quality = EquipCtrl::instance->getView("EquipQuality");
    quality.root().setVisible(false);
    page().setLayer(*quality.root().getParent());
    page().open();
    settle();
    page().updatePop({{2, 1}});
    EXPECT_EQ(page().mode(), config::ITEMTYPE_DRAWING);
    EXPECT_EQ(textOf("Text_1"), "选择要熔炼的图纸");
    EXPECT_TRUE(isShown("Panel_10"));
    EXPECT_FALSE(isShown("layoutAttr"));
    EXPECT_EQ(textOf("totalPrice"), "35");
    EXPECT_EQ(frameOf("imageWing_1"), "ronglianIcon1.png");
    EXPECT_TRUE(find<engine::Button>("Button_5_0").isEnabled());
    EXPECT_EQ(page().stuff().items().size(), page().stuff().chosenIds().size());
    // Drawings and everything else that smelts, all checked.
    tap("btnSmelt");
    EXPECT_THAT(smelted(), UnorderedElementsAre(1, 2));

    tap("Button_5_0");
    EXPECT_EQ(page().mode(), config::ITEMTYPE_EXTERIOR);
    EXPECT_TRUE(isShown("layoutAttr"));
}

}  // namespace
}  // namespace game
