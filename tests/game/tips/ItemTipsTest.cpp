/*
 * Tests the item tips in both ways they are shown. Opened from the bag, a tip comes up beside a
 * tapped cell and can act on the item; displayed through TipCtrl, it is held by the fixture and
 * placed by the test. Many tests edit rows of the item, equipment or attribute tables first and
 * then open a tip, so an edit has to come before the opening. Positions are compared on a screen
 * of 1280 by 720, measured from the bottom left corner.
 */
#include "data/cfg/EqmData.h"
#include "data/table/Table.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagScenario.h"
#include "game/base/NoticeEvent.h"
#include "game/tips/RolledAttrs.h"
#include "game/tips/TipCtrl.h"
#include "support/Finger.h"
#include "sys/ModuleManager.h"

namespace game {
namespace {

using namespace proto;
using namespace support;
using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

constexpr int kGemItem = 3020101;
constexpr int kElixirItem = 4000001;
constexpr int kFashionItem = 4030101;
constexpr int kFragmentItem = 4030201;
constexpr int kGiftItem = 5000001;
constexpr engine::Color kRed{255, 54, 0};

// Keeps the last tapped cell's box and the tip shown by display(), so a test can compare positions
// after the tip has opened.
class ItemTips : public BagScenario {
protected:
    void SetUp() override {
        BagScenario::SetUp();
        // Their prompts on arrival would cover the bag.
        rowOf(kPurseItem).use.reset();
        rowOf(kGiftItem).group = config::ITEMTYPE_PLAIN;
    }
    void TearDown() override {
        // A displayed tip is held by this fixture, so it is cleaned up before the base class takes
        // the rest down.
        closeTip();
        BagScenario::TearDown();
    }

    // Returns a reference into the live table: an assignment through it is what the next tip
    // reads.
    static config::ItemRow& rowOf(int baseId) { return config::edit(config::ItemData).DATA1[baseId]; }
    // The field name goes into desc and ties the line to one of the row's random ranges, such as
    // prob1 or prob2.
    static ItemAttr rolled(uint32_t value, std::string field = "prob1") {
        ItemAttr attr = attack(value);
        attr.desc = std::move(field);
        return attr;
    }

    /// Taps the bag's only item, whose id is its place.
    void openInBag(const ItemEntry& entry) {
        // A tip left from the previous call has to be closed first so that the cell can be tapped
        // again. This lets tests call the method in a loop.
        if (findNode("panel/quantityBg")) tapOutside();
        receive(bagOf({entry}));
        bag().showView();
        settle();
        // Cells are tagged with their place in the bag, so the entry's position finds its cell.
        engine::Node& cell = *find<engine::ScrollView>("BagUI/ScrollView").getContainer().findChildByTag(entry.pos);
        // Stored in screen coordinates, the same as panel() uses, so the two can be compared
        // directly.
        _cell = cell.getNodeToScreen().bounds({{}, cell.getContentSize()});
        tapOn(cell);
        settle();
    }
    void closeTip() {
        // Dropping the handle alone is not the same as closing, so the tip is cleaned first.
        // Without a tip this does nothing.
        if (_tip) _tip->clean();
        _tip.reset();
    }
    void display(const ItemInfo& item) {
        closeTip();
        _tip = TipCtrl::instance->getView(item);
        // The callback puts the tip in the middle of the screen once it is open. Tests that need
        // another place call fixPosition afterwards.
        _tip->open({.item = item, .openCallback = [this] { _tip->setPosition({640, 360}); }});
        settle();
    }
    void tapOutside() {
        tapAt({1275, 5});
        advance(0.2);
    }
    static Rect boxOf(const engine::Node& node) { return node.getNodeToScreen().bounds({{}, node.getContentSize()}); }
    /// The tip that was opened last.
    static BaseView& front() { return *sys::ModuleManager::instance->getOpenViews().back(); }
    static Rect panel() { return boxOf(front().node("panel")); }
    static float top(const Rect& box) { return box.origin.y + box.size.height; }
    static bool isOnScreen(const Rect& box) {
        return box.origin.x >= 0 && box.origin.y >= 0 && box.origin.x + box.size.width <= 1280 && top(box) <= 720;
    }

    Rect _cell;
    engine::Handle<ItemTipView> _tip;
};

TEST_F(ItemTips, EachKindOpensFromTheBagOnScreenAndClosesOnATouchOutside) {
    const std::pair<int, std::string> kinds[] = {{kSwordItem, "EquipTipUI"},   {kSaddleItem, "AdvancedTipUI"},
                                                 {kRuneItem, "RuneTipUI"},     {kPurseItem, "MaterialTipUI"},
                                                 {kFashionItem, "PieceTipUI"}, {kFragmentItem, "PieceTipUI"}};
    for (const auto& [baseId, layout] : kinds) {
        for (const int place : {1, 4, 36}) {
            SCOPED_TRACE(fmt::format("{} at {}", baseId, place));
            openInBag(itemEntry(place, baseId));
            EXPECT_TRUE(isOnScreen(panel()));
            // A touch inside the panel must leave the tip open; the touch outside further down
            // must close the tip but not the bag.
            tapOn(front().node("quantityBg"));
            advance(0.2);
            ASSERT_TRUE(isOpen(layout));
            if (place == 4) shot(fmt::format("bag-{}", baseId));
            tapOutside();
            EXPECT_FALSE(isOpen(layout));
            EXPECT_TRUE(isOpen("BagUI"));
        }
    }
}

TEST_F(ItemTips, EveryItemCanBeDisplayedButNotOneWithoutARowOrAContainer) {
    std::set<std::string> shown;
    for (const auto& [baseId, row] : config::ItemData.DATA1) {
        // A row with bag 0 has no container, and getView refuses it, as the end of this test
        // shows.
        if (row.bag == 0) continue;
        display(row);
        EXPECT_TRUE(isOnScreen(panel())) << baseId;
        EXPECT_FALSE(findNode("discardButton")) << baseId;
        // The set accepts a layout name once, so there is one picture per layout and not one per
        // item.
        if (shown.emplace(front().getUIName()).second) shot(fmt::format("display-{}", baseId));
    }
    // Displayed from its bare id, this item uses the material layout, although from the bag it
    // opens PieceTipUI.
    display(ItemInfo(kFashionItem));
    EXPECT_TRUE(isOpen("MaterialTipUI"));

    rowOf(kGemItem).bag = 0;
    EXPECT_FALSE(TipCtrl::instance->getView(ItemInfo(kGemItem)));
    EXPECT_FALSE(TipCtrl::instance->getView(ItemInfo(kUnknownItem)));
}

TEST_F(ItemTips, TheSideOfTheCellDependsOnItsColumn) {
    // Place 12 puts the tip on the right while the lower place 4 puts it on the left, so the
    // column decides and not the place number.
    for (const auto& [place, isRight] : {std::pair{3, true}, {12, true}, {4, false}, {18, false}}) {
        openInBag(itemEntry(place, kPurseItem));
        // On the right the panel starts after the cell's width of 80 and a gap of 16. On the left
        // it ends 16 before the cell, so its own width of 349 is subtracted as well.
        EXPECT_FLOAT_EQ(panel().origin.x, _cell.origin.x + (isRight ? 80 + 16 : -16 - 349)) << place;
    }
}

TEST_F(ItemTips, BesideANodeATipTakesItsPreferredSideWhileThereIsRoom) {
    engine::Node& anchor = sys::LayerManager::instance->getUILayer().add();
    anchor.setContentSize({80, 80});
    struct Case {
        int baseId;
        Vec2 anchor, bottomLeft;
    };
    // The purse prefers the right: 600 + 80 + 10 = 690. At 1100 its width of 349 would pass the
    // screen's edge, so it goes left: 1100 - 10 - 349 = 741. The fragment, 643 wide, prefers the
    // left: 700 - 10 - 643 = 47; at 20 there is no room, so it goes right: 20 + 80 + 10 = 110.
    for (const Case& each : {Case{kPurseItem, {600, 10}, {690, 0}},
                             {kPurseItem, {1100, 710}, {741, 395}},
                             {kFragmentItem, {700, 10}, {47, 0}},
                             {kFragmentItem, {20, 10}, {110, 0}},
                             {kSwordItem, {700, 10}, {316.5, 50}}}) {
        anchor.setPosition(each.anchor);
        display(ItemInfo(each.baseId));
        _tip->fixPosition(anchor, {10, 0});
        EXPECT_EQ(panel().origin, each.bottomLeft) << each.baseId;
    }

    // With the node as its parent, the tip has to close when that node is removed.
    _tip->setParent(anchor);
    anchor.removeFromParent();
    EXPECT_FALSE(_tip->isOpen());
}

TEST_F(ItemTips, NearTheBottomAnEquipmentTipAlwaysStandsClearOfTheEdge) {
    engine::Node& anchor = sys::LayerManager::instance->getUILayer().add();
    display(ItemInfo(kSwordItem));
    const float half = panel().size.height / 2;
    // Where the tip's bottom would be if it were centred on the node, and where it stands.
    for (const auto& [centred, bottom] : {std::pair{-30.F, 50.F}, {20.F, 50.F}, {80.F, 80.F}}) {
        // Two node heights give the same result: the tip is centred on the node's position,
        // whatever the node's height.
        for (const float height : {40.F, 160.F}) {
            anchor.setContentSize({80, height});
            anchor.setPosition(700, half + centred);
            _tip->fixPosition(anchor, {10, 0});
            EXPECT_FLOAT_EQ(panel().origin.y, bottom) << centred << " " << height;
        }
        if (centred == 20) shot("low-equipment");
    }
}

TEST_F(ItemTips, EquipmentListsWhatItHasAndOnlyTheWornPieceWearsTheBadge) {
    // Positions for gems count from EXATTR_STONE_POS_1, so adding 2 fills the third one, which
    // value_stone_3 shows below.
    const ItemEntry forged = itemEntry(1, kSwordItem, 1,
                                       {{config::EXATTR_UPGRADE_LEV, 0, 5},
                                        {config::EXATTR_STRENGTH_LEV, 0, 5},
                                        {config::EXATTR_STONE_POS_1 + 2, 0, kGemItem}});
    // The same entry is reported as worn, which is what gives the displayed tip its badge. The
    // second sword below is not in that packet and gets none.
    receive(U16001{config::STORAGETYPE_EQUIP, 10, {forged}});
    display(forged);
    shot("forged");
    EXPECT_EQ(textOf("titleText"), "卓越·青竹剑");
    EXPECT_EQ(textOf("value_stone_3"), "[一级红玛瑙]");
    // The sword's own 40 and the shares of its levels and gem make 220, at 6 power a point: 1320.
    // Where the levels and the gem are unknown, only 40 * 6 = 240 remains.
    EXPECT_EQ(textOf("EquipTipUI/power"), std::to_string((40 + 100 + 50 + 30) * 6));
    EXPECT_THAT(textOf("EquipTipUI/panel"), Not(HasSubstr("暂未")));
    EXPECT_TRUE(front().getRoots().root->child("panel").child("tag").isVisible());

    // Levels and a gem that no table knows.
    display(itemEntry(2, kSwordItem, 1,
                      {expiresIn(60),
                       {config::EXATTR_UPGRADE_LEV, 0, 4'000'000'000},
                       {config::EXATTR_STRENGTH_LEV, 0, 9999},
                       {config::EXATTR_STONE_POS_1, 0, kUnknownItem}}));
    // With an upgrade level that no table holds, the title loses its prefix.
    EXPECT_EQ(textOf("titleText"), "青竹剑");
    EXPECT_EQ(textOf("EquipTipUI/power"), "240");
    EXPECT_TRUE(isShown("not_strengthen_text") && isShown("not_stone_text"));
    EXPECT_FALSE(front().node("tag").isVisible());
}

TEST_F(ItemTips, ExteriorEquipmentStandsBesideTheWornPieceAndIsComparedWithIt) {
    // The worn saddle has two lines of 50, together 100, so the 120 tried below beats it and the
    // 80 falls short.
    receive(U16019{1, {itemEntry(1, kSaddleItem, 1, {rolled(50), rolled(50, "prob2")})}});
    for (const auto& [value, arrow] : {std::pair{120, "arrow_up.png"}, {80, "arrow_down.png"}, {100, ""}}) {
        openInBag(itemEntry(2, kSaddleItem, 1, {expiresIn(60), rolled(value)}));
        const engine::ImageView& shown = front().image("arrow");
        EXPECT_EQ(shown.isVisible(), *arrow != 0);
        if (*arrow) {
            EXPECT_EQ(shown.getPicture().getFrameName(), arrow);
        }
        if (value == 120) shot("compared");
    }
    const auto& views = sys::ModuleManager::instance->getOpenViews();
    // Two tips are open: the one for the tapped item is last in the list, and the worn piece's
    // comes just before it.
    const BaseView& worn = **std::prev(views.end(), 2);
    EXPECT_EQ(panel().size.height, 480 - 21);
    // The worn piece's panel touches the left edge of the screen, and its top stands at 670
    // whatever its height, here 406.
    EXPECT_EQ(boxOf(worn.node("panel")), (Rect{{0, 670 - 406}, {343, 406}}));
    EXPECT_TRUE(worn.node("tag").isVisible());
    EXPECT_FALSE(front().node("tag").isVisible());

    // The line has not been reported, so its step is not reached.
    EXPECT_EQ(front().text("limitText").getTextColor(), kRed);
    EXPECT_FALSE(front().widget("equipButton").isEnabled());

    // Choosing to discard closes the tip and hands over to the discard panel.
    tap(front().node("discardButton"));
    advance(0.2);
    EXPECT_FALSE(isOpen("AdvancedTipUI"));
    EXPECT_TRUE(isOpen("DiscardPanelUI"));
}

TEST_F(ItemTips, ARuneShowsTheInlaidOneAndIsUsedByItsButton) {
    wearRuneAndSaddle();
    // A long text that has to wrap, to check that the access text grows without running into the
    // button below it.
    rowOf(kRuneItem).desc_output = "符文打造、狩猎妖王、多人副本、跨服活动、寻宝，以及各种节日活动的兑换商店";
    openInBag(itemEntry(9, kRuneItem, 1, {rolled(70)}));
    shot("runes");
    // The 50 belongs to the inlaid rune and the 70 to the one tapped in the bag; both are on the
    // screen at once.
    EXPECT_THAT(screenText(), HasSubstr("攻击：50"));
    EXPECT_THAT(screenText(), HasSubstr("攻击：70"));
    EXPECT_GT(boxOf(front().node("accessText")).origin.y, top(boxOf(front().node("equipButton"))));

    tap("equipButton");
    advance(0.2);
    EXPECT_THAT(uses(), ElementsAre(Pair(9, 1)));
    EXPECT_FALSE(isOpen("RuneTipUI"));
}

TEST_F(ItemTips, RandomAttributesSpanTheirRangesAndUnrolledOnesCountAtTheirBest) {
    using enum RolledAttrs::WithoutRanges;
    // A field may hold several ranges for one attribute. They are shown as one span, so 0 to 10
    // and 100 to 150 become [0-150].
    config::edit(config::EqmData).DATA1[kRuneItem] = {.prob1 = {{"dmg_enhance", 55, 80}},
                                                      .prob2 = {{"dmg", 0, 10}, {"dmg", 100, 150}},
                                                      .prob3 = {{"hp_max", 20, 20}}};
    // A sort of 0 takes the attribute off the listed lines, leaving two, but its power still
    // counts below.
    config::edit(config::AttrData).DATA1[config::AttrData.mapping.at("hp_max").number].sort = 0;
    const RolledAttrs unrolled = generateValue(ItemInfo(kRuneItem), Stop);
    ASSERT_EQ(unrolled.lines.size(), 2u);
    EXPECT_EQ(unrolled.lines[0].range, "[0-150]");
    // The stored 55 and 80 are tenths of a percent, hence 5.5% and 8%.
    EXPECT_EQ(unrolled.lines[1].range, "[5.5% -8% ]");
    // Each attribute counts at its upper end: 80 * 80 is 6400, 150 * 6 is 900, and the unlisted
    // one adds 10, together 7310.
    EXPECT_EQ(unrolled.power, 80 * 80 + 150 * 6 + 10);
    config::edit(config::EqmData).DATA1[kRuneItem].prob3 = {{"nameless", 20, 20}};
    EXPECT_EQ(generateValue(ItemInfo(kRuneItem), Stop).power, 80 * 80 + 150 * 6) << "an unknown attribute is left out";

    const ItemAttr unknown{config::EXATTR_EQUIP_ATTR, 99'999, 5, "prob2"};
    // The first line has an attribute that no table knows, the second a field that the row does
    // not have, and only the third can be matched to a range.
    const ItemEntry odd = itemEntry(1, kRuneItem, 1, {unknown, rolled(5, "prob9"), rolled(120, "prob2")});
    // Skip passes over the two odd lines and counts the third, 120 * 6 = 720. Stop gives up at the
    // first odd line, so nothing is counted.
    EXPECT_EQ(generateValue(odd, Skip).power, 120 * 6);
    EXPECT_EQ(generateValue(odd, Stop).power, 0);
}

TEST_F(ItemTips, AMaterialsUseButtonFollowsItsRowAndThenItsExpiry) {
    const auto canUse = [&](const ItemEntry& entry) {
        openInBag(entry);
        return front().widget("useButton_0").isEnabled();
    };
    // The row alone does not allow use from the tip, but the same item with an expiry still ahead
    // can be used. An expiry that has been reached disables the button of the elixir below.
    EXPECT_FALSE(canUse(itemEntry(1, kFlyShoesItem)));
    EXPECT_TRUE(canUse(itemEntry(1, kFlyShoesItem, 1, {expiresIn(60)})));
    shot("timed");
    // The day and the time are left open; the year, the month and the format are pinned.
    EXPECT_THAT(textOf("limitDateText"), testing::MatchesRegex("有效期至2023/11/[0-9]{2} [0-9:]{8}"));
    EXPECT_FALSE(canUse(itemEntry(1, kElixirItem, 1, {expiresIn(0)})));
    rowOf(kElixirItem).openview = "EXTERIOR";
    EXPECT_FALSE(canUse(itemEntry(1, kElixirItem)));
}

TEST_F(ItemTips, UsingAMaterialSendsOneAsksHowManyOrOpensTheGift) {
    // Three pieces are held at place 5, so an item that can be used in bulk has a reason to ask
    // how many.
    const auto use = [&](int baseId) {
        openInBag(itemEntry(5, baseId, 3));
        tap("useButton_0");
        advance(0.2);
        EXPECT_FALSE(isOpen("MaterialTipUI"));
    };
    use(kElixirItem);
    // The elixir is used at once, one piece of the three, without a question.
    EXPECT_THAT(uses(), ElementsAre(Pair(5, 1)));

    int gifts = 0;
    sys::Scope scope;
    // One level above the role: the tip closes on the tap, but the gift panel is not announced.
    // With the level equal to the role's, further down, it is.
    rowOf(kGiftItem).lev = kRoleLev + 1;
    scope.listen(NoticeEvent::ADD_GIFT_BAG_PANEL_NOTICE, [&](const Gift&) { ++gifts; });
    use(kGiftItem);
    EXPECT_EQ(gifts, 0);

    use(kPurseItem);
    tap("BatchPanelUI/closeButton");
    rowOf(kGiftItem).lev = kRoleLev;
    use(kGiftItem);
    EXPECT_EQ(gifts, 1);
}

TEST_F(ItemTips, AMaterialsPanelGrowsWithItsTextsAndLosesItsButtonsOnDisplay) {
    rowOf(kGemItem).desc = "一行";
    display(ItemInfo(kGemItem));
    // On display the panel is 62 lower than its full 387, because the buttons are gone.
    EXPECT_EQ(panel().size.height, 387 - 62);

    // Each <br> starts a new line, so the description has three lines and the output text two.
    rowOf(kGemItem).desc = "一<br>二<br>三";
    rowOf(kGemItem).desc_output = "一<br>二";
    rowOf(kGemItem).condition = {{"grown_step", 1, 10}};
    // The displayed tip has to go first, or openInBag would take it for an open bag tip and tap
    // outside to close it.
    closeTip();
    openInBag(itemEntry(1, kGemItem));
    shot("grown");
    EXPECT_GT(panel().size.height, 387 + 40);
    // The bottom part keeps its distance of 13 from the panel's lower edge while the panel grows.
    EXPECT_FLOAT_EQ(boxOf(front().node("bottomLayout")).origin.y - panel().origin.y, 13);
    EXPECT_EQ(front().text("limitText").getTextColor(), kRed);
}

TEST_F(ItemTips, FragmentsOfferActivationOnceEnoughAreHeldAndAWholeAppearanceIsUsed) {
    openInBag(itemEntry(1, kFragmentItem, 3));
    // Three of the ten pieces needed: the count is shown and there is no button. With exactly ten,
    // the other text and the button appear.
    EXPECT_EQ(textOf("quantityText_0"), "（3/10）");
    EXPECT_FALSE(isShown("PieceTipUI/Button"));
    openInBag(itemEntry(1, kFragmentItem, 10));
    EXPECT_TRUE(isShown("quantityText") && isShown("PieceTipUI/Button"));

    // Without extra the row no longer says what the pieces make, so even ten of them offer
    // nothing.
    rowOf(kFragmentItem).extra = {};
    openInBag(itemEntry(1, kFragmentItem, 10));
    EXPECT_FALSE(isShown("PieceTipUI/Button") || isShown("Text_name_1"));

    // A whole appearance shares the layout and the button, but here the tap uses the item: one
    // piece from place 7.
    openInBag(itemEntry(7, kFashionItem));
    tap("PieceTipUI/Button");
    EXPECT_THAT(uses(), ElementsAre(Pair(7, 1)));
}

}  // namespace
}  // namespace game
