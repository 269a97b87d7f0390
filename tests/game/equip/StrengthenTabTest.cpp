/*
 * Covers the strengthen page from opening to reply, with copper, worn pieces and server messages
 * supplied by the tests. An attempt goes out as P16100; U16101 reports how it ended, and the new
 * level arrives apart from it in U16002, so a test that needs the level plays both. Some tests
 * follow the button, the one-key mode and the red dots that move the selection. The others open
 * the set bonus tip, whose blocks depend on the levels worn across the slots.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_150.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipGuideTargets.h"
#include "game/equip/EquipStrengthView.h"
#include "game/equip/ForgeFixture.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/shop/ShopCtrl.h"
#include "game/tools/CostLine.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kForgeTask = 10037;
constexpr int kCopper = 20;

class StrengthenTab : public ForgeScenario {
protected:
    void SetUp() override {
        ForgeScenario::SetUp();
        receive(proto::U15004{{{kForgeTask}}});
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(MainEvent::OPEN_VIEW, [this](const OpenedView& opened) {
            if (opened.kind == 1) openedTabs.push_back(opened.id.asInt());
        });
    }
    void openTab() {
        CommonCtrl::instance->openContainer("EquipStrength");
        settle();
        // Whatever opening the tab sent is dropped, so the counts and the absence checks in the
        // tests cover only what happens afterwards.
        peer().clearSent();
    }
    static EquipStrengthView& tab() { return EquipCtrl::instance->view<EquipStrengthView>(); }
    // Reads the text only of a label that is shown, so one that is hidden cannot pass with a text
    // left in it.
    std::string shownText(std::string_view name) {
        const std::string path = fmt::format("EquipStrengthUI/{}", name);
        return isShown(path) ? textOf(path) : "";
    }
    engine::Color colourOf(std::string_view name) {
        return find<engine::Text>(fmt::format("EquipStrengthUI/{}", name)).getTextColor();
    }
    // Zero stands for no selection; the positions worn in these tests start at 1.
    static int selectedPos() { return tab().selectedPos().value_or(0); }
    // Plays the server's update of a worn piece; the result of the attempt is a separate message,
    // which is given no level here.
    void strengthened(int pos, int level) {
        receive(proto::U16002{config::STORAGETYPE_EQUIP, {worn({.pos = pos, .strength = level})}});
    }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::vector<int> openedTabs;
};

TEST_F(StrengthenTab, ShowsTheNextLevelAndSendsAnAttempt) {
    enterWorld({{"assets_copper", 65000}});
    wear({{.pos = 1, .strength = 2}});
    openTab();
    EXPECT_THAT(openedTabs, ElementsAre(1));
    // The price to reach level 3 is 60000, so 65000 covers it and the number stays white; the next
    // test holds 50000 and gets red.
    EXPECT_EQ(textOf("EquipStrengthUI/textConsumeNum"), "65000/60000");
    EXPECT_EQ(colourOf("textConsumeNum"), kCostCoveredWhite);
    EXPECT_EQ(shownText("textRate"), config::lang.format(824, "100"));
    EXPECT_EQ(shownText("textCurAttrValue"), "20");
    EXPECT_EQ(shownText("textAttrAdd"), "10");
    EXPECT_FALSE(isShown("EquipStrengthUI/maxFlag"));
    EXPECT_EQ(GuideTargetCtrl::instance->getTar(EQUIP_STRENGTH_BTN.code), &find("EquipStrengthUI/btnStrength"));
    shot("strengthen");

    tap("EquipStrengthUI/btnStrength");
    EXPECT_EQ(sent<proto::P16100>().pos, 1);
    // Code 1 is a success and is enough to start the effect; the row and the attribute are checked
    // once the piece itself has arrived at level 3, when 20 plus 10 becomes 30.
    receive(proto::U16101{.pos = 1, .code = 1});
    settle();
    EXPECT_TRUE(isShown("effImg"));
    strengthened(1, 3);
    settle();
    EXPECT_THAT(textOf("EquipStrengthUI/listEquip"), HasSubstr("+3"));
    EXPECT_EQ(shownText("textCurAttrValue"), "30");
}

TEST_F(StrengthenTab, ShortCopperGoesToTheQuickPurchaseAndSendsNothing) {
    enterWorld({{"assets_copper", 50000}});
    wear({{.pos = 1, .strength = 2}});
    openTab();
    EXPECT_EQ(colourOf("textConsumeNum"), kCostShortRed);
    tap("EquipStrengthUI/btnStrength");
    EXPECT_FALSE(hasSent<proto::P16100>());
    const auto& asked = ShopCtrl::instance->quickData();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->itemId, kCopper);
    // The purchase is asked for the full price with the amount held beside it, not for the missing
    // 10000.
    EXPECT_EQ(asked->num, 60000);
    EXPECT_EQ(asked->hasNum, 50000);
}

TEST_F(StrengthenTab, TheOneKeyModeTriesAgainAfterAFailureAndAfterSilence) {
    enterWorld({{"assets_copper", 900000}});
    // A second-tier piece is worn, because pieces of the default base id stop at level 6 for want
    // of tier.
    wear({{.pos = 1, .base_id = kSecondTierPiece + 1, .strength = 7}});
    openTab();
    // While no piece is chosen the one-key button shows; the mode is reached through the tab's own call here.
    tab().button("btnStrength_0").setVisible(true);
    tap("EquipStrengthUI/btnStrength_0");
    EXPECT_TRUE(tab().isAutoStrength());
    EXPECT_EQ(countSent<proto::P16100>(), 1);
    EXPECT_EQ(tab().button("btnStrength_0").getTitleText(), config::lang[828]);

    // Code 0 is a failure: the mode sends the next attempt on its own, which makes the total two.
    receive(proto::U16101{.pos = 1, .code = 0});
    settle();
    EXPECT_THAT(notices, testing::Contains(config::lang[1257]));
    EXPECT_EQ(countSent<proto::P16100>(), 2);
    // No answer: the watchdog sends the next attempt half a second later, once.
    advance(0.55);
    EXPECT_EQ(countSent<proto::P16100>(), 3);
    // The watchdog does not start again after its own attempt, so a further second without an
    // answer adds nothing.
    advance(1);
    EXPECT_EQ(countSent<proto::P16100>(), 3);

    receive(proto::U16101{.pos = 1, .code = 1});
    settle();
    EXPECT_FALSE(tab().isAutoStrength());
    EXPECT_EQ(tab().button("btnStrength_0").getTitleText(), config::lang[1258]);
    // With the mode ended by the success, a failure that comes later starts neither a retry nor
    // the watchdog.
    receive(proto::U16101{.pos = 1, .code = 0});
    advance(1);
    EXPECT_EQ(countSent<proto::P16100>(), 3);
}

TEST_F(StrengthenTab, TheTopLevelAndATooLowTierTakeTheButtonsPlace) {
    enterWorld({{"assets_copper", 900000}});
    // Position 1 is at the top level; position 2 has levels left but lacks the tier for the
    // seventh.
    wear({{.pos = 1, .strength = 10}, {.pos = 2, .strength = 6}});
    openTab();
    EXPECT_TRUE(isShown("EquipStrengthUI/maxFlag"));
    for (const char* gone : {"btnStrength", "textRate", "textAttrAdd", "textConsumeNum", "itemConsume", "Panel_1"}) {
        EXPECT_FALSE(isShown(fmt::format("EquipStrengthUI/{}", gone))) << gone;
    }
    EXPECT_FALSE(EquipCtrl::instance->computePop("EquipStrength").contains(1));
    shot("top");

    tap(*tab().list().getItem(2)->getRoot());
    EXPECT_EQ(selectedPos(), 2);
    EXPECT_TRUE(isShown("EquipStrengthUI/Panel_1"));
    EXPECT_FALSE(isShown("EquipStrengthUI/btnStrength"));
    // Unlike the top level, a missing tier hides the button but leaves the cost on show.
    EXPECT_TRUE(isShown("EquipStrengthUI/textConsumeNum"));
    EXPECT_TRUE(isShown("EquipStrengthUI/imgCurNum1"));
    shot("tierTooLow");
}

TEST_F(StrengthenTab, RedDotsMoveTheSelectionAfterOpeningAndAfterAReply) {
    enterWorld({{"assets_copper", 75000}});
    wear({{.pos = 1, .strength = 10}, {.pos = 2, .strength = 5}, {.pos = 3, .strength = 1}, {.pos = 4, .strength = 1}});
    openTab();
    // The first update after opening picks the dotted piece whose next level costs least, the earlier of a tie.
    EXPECT_EQ(selectedPos(), 3);

    tap(*tab().list().getItem(2)->getRoot());
    ASSERT_EQ(selectedPos(), 2);
    // This update follows neither the opening nor a reply, so the piece that the player tapped
    // stays selected although position 3 costs less.
    EquipCtrl::instance->updatePop("EquipStrength");
    EXPECT_EQ(selectedPos(), 2);

    // After a reply the selection stays while the chosen piece keeps its dot...
    receive(proto::U16101{.pos = 2, .code = 0});
    EquipCtrl::instance->updatePop("EquipStrength");
    EXPECT_EQ(selectedPos(), 2);
    // ...and moves once it has none: the seventh level wants a tier that the piece lacks.
    receive(proto::U16101{.pos = 2, .code = 1});
    // The new level has to arrive before the update, since at level 5 the piece would still have
    // its dot and keep the selection.
    strengthened(2, 6);
    EquipCtrl::instance->updatePop("EquipStrength");
    EXPECT_EQ(selectedPos(), 3);
}

TEST_F(StrengthenTab, TheSetBonusTipShowsOnlyTheNextBonusWhileASlotIsEmpty) {
    // One piece at +4 does not earn the +3 bonus while other slots are empty, so there is no
    // current bonus to show.
    wear({{.pos = 1, .strength = 4}});
    openTab();
    tap("EquipStrengthUI/imgStrengthSuit");
    ASSERT_TRUE(isShown("EquipStrengthUI/layoutNextInfo"));
    EXPECT_FALSE(isShown("EquipStrengthUI/layoutCurInfo"));
    EXPECT_FALSE(isShown("EquipStrengthUI/imgLine"));
    EXPECT_EQ(find("EquipStrengthUI/layoutContent").findChild("imgBg")->getContentSize().height, 497 / 2.0f);
    EXPECT_EQ(textOf("EquipStrengthUI/textNextCondition"), "全身装备强化至+3");
    EXPECT_EQ(textOf("EquipStrengthUI/textNextAttrName1"), "攻    击：");
    EXPECT_FALSE(isShown("EquipStrengthUI/textNextAttrName3"));
    shot("suitTips");
    // A tap on the tip itself leaves it open; one on the block around it removes the node and does
    // not just hide it.
    tap("EquipStrengthUI/layoutContent");
    EXPECT_TRUE(isShown("EquipStrengthUI/layoutContent"));
    tap("EquipStrengthUI/block");
    settle();
    EXPECT_FALSE(findNode("EquipStrengthUI/layoutContent"));
}

TEST_F(StrengthenTab, TheTipShowsBothBonusesBetweenTheFirstAndTheLast) {
    // Level 7 lies between the bonuses at +6 and +10, so the first is in force and the second
    // still ahead.
    wearAll([](Worn& piece) { piece.strength = 7; });
    openTab();
    tap("EquipStrengthUI/imgStrengthSuit");
    EXPECT_EQ(textOf("EquipStrengthUI/textCurCondition"), "全身装备强化至+6");
    EXPECT_EQ(textOf("EquipStrengthUI/textNextCondition"), "全身装备强化至+10");
    EXPECT_TRUE(isShown("EquipStrengthUI/imgLine"));
    // The next bonus has a per-mille attribute, shown as a percentage.
    EXPECT_THAT(textOf("EquipStrengthUI/layoutNextInfo"), HasSubstr("2%"));
    // Together, the next block keeps its place in the layout below the current one.
    EXPECT_LT(find("EquipStrengthUI/layoutNextInfo").getPosition().y, 241);
    shot("suitTipsBoth");
}

TEST_F(StrengthenTab, TheHighestBonusStandsAloneAtTheTopWithItsAttributesInTheTablesOrder) {
    wearAll([](Worn& piece) { piece.strength = 10; });
    openTab();
    tap("EquipStrengthUI/imgStrengthSuit");
    EXPECT_TRUE(isShown("EquipStrengthUI/layoutCurInfo"));
    EXPECT_FALSE(isShown("EquipStrengthUI/layoutNextInfo"));
    EXPECT_FALSE(isShown("EquipStrengthUI/imgLine"));
    // One block alone takes half the background, the same height as when only the next bonus
    // shows.
    EXPECT_EQ(find("EquipStrengthUI/layoutContent").findChild("imgBg")->getContentSize().height, 497 / 2.0f);
    EXPECT_EQ(textOf("EquipStrengthUI/textCurCondition"), "全身装备强化至+10");
    // The bonus's map holds them by label; the tip shows them by the attribute table's order.
    EXPECT_EQ(textOf("EquipStrengthUI/textCurAttrName1"), "攻    击：");
    EXPECT_THAT(textOf("EquipStrengthUI/textCurAttrName2"), HasSubstr("防"));
    EXPECT_THAT(textOf("EquipStrengthUI/textCurAttrName3"), HasSubstr("气"));
    EXPECT_THAT(textOf("EquipStrengthUI/textCurAttrName4"), HasSubstr("暴伤加成"));
    EXPECT_FALSE(isShown("EquipStrengthUI/textCurAttrName5"));
}

}  // namespace
}  // namespace game
