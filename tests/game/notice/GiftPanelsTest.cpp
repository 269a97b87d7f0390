/*
 * Tests the panels that offer gift items as the bag gains them. A gain message puts a gift in
 * line, the front one is shown in NoticeGiftOpenUI or, if it costs something, in
 * NoticeGiftPreviewUI, and opening it sends a use request. The server's U16013 reply then brings
 * up the result, after which the next gift takes its turn. SetUp lists an empty bag first, so the
 * stacks in a test come from its own messages.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_165.h"
#include "data/proto/proto_166.h"
#include "engine/ui/ScrollView.h"
#include "game/GameEvent.h"
#include "game/bag/BagEvent.h"
#include "game/bag/BagScenario.h"
#include "game/base/NoticeEvent.h"
#include "game/common/SettlementEvent.h"
#include "game/monopoly/MonopolyCtrl.h"
#include "game/notice/NoticeCtrl.h"
#include "game/notice/NoticeTipCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/Finger.h"

namespace game {
namespace {

using support::itemEntry;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// The gifts differ in how they open: kFixed and kRandom are used straight from the offer, kCostly
// has a price and its own preview panel, and opening kChooseOne sends no use request.
constexpr int kFixed = 5000001;
constexpr int kCostly = 5000002;
constexpr int kChooseOne = 5000003;
constexpr int kRandom = 5000004;

class GiftPanels : public support::BagScenario {
protected:
    void SetUp() override {
        BagScenario::SetUp();
        receive(support::bagOf({}));
    }
    void gain(std::vector<proto::ItemEntry> items) {
        receive(proto::U16003{config::STORAGETYPE_BAG, std::move(items)});
    }
    void lose(uint32_t id, uint32_t baseId) { receive(proto::U16004{config::STORAGETYPE_BAG, {{id, baseId}}}); }
    // An empty result means that no offer is visible, whether the window is closed, hidden or
    // showing a result instead.
    std::string offered() { return isShown("NoticeGiftOpenUI/usePanel") ? textOf("usePanel/itemName") : ""; }
    /// A notice may have to wait behind those of the gains.
    void awaitNotice(const std::string& text) {
        runUntil([&] { return screenText().find(text) != std::string::npos; }, 3);
    }
};

TEST_F(GiftPanels, OpensAStackAndShowsWhatItGaveForFifteenSeconds) {
    gain({itemEntry(1, kFixed, 5), itemEntry(2, kRandom, 1)});
    // The offer starts at the full stack of 5, so one step down leaves the 4 that the use request
    // carries.
    tap("usePanel/subButton");
    shot("offer");
    tap("openBag");
    EXPECT_THAT(uses(), ElementsAre(Pair(1, 4)));
    // The second gift does not step forward yet, because the panel is waiting for the server's
    // result.
    EXPECT_EQ(offered(), "");

    receive(proto::U16013{kFixed, {itemEntry(0, 2, 400), itemEntry(3, 3010003, 8), itemEntry(4, 1002001, 1)}});
    advance(14);
    EXPECT_TRUE(isShown("useResult"));
    shot("result");
    // At 15.5 seconds the result has given way to the waiting gift.
    advance(1.5);
    EXPECT_EQ(offered(), "百宝囊");
    tap("closeBtn_0");
    EXPECT_FALSE(isOpen("NoticeGiftOpenUI"));
}

TEST_F(GiftPanels, BothWaitHiddenWhileAResultScreenShows) {
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW, SettlementRecord{.viewType = SettlementType::fail});
    settle();
    // Gains that arrive under a result screen are kept, not dropped: closing the screen shows both
    // panels without any further message.
    gain({itemEntry(1, kFixed, 5), itemEntry(2, kCostly, 1)});
    settle();
    EXPECT_EQ(offered(), "");
    EXPECT_FALSE(isShown("NoticeGiftPreviewUI/openBag"));
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
    settle();
    EXPECT_NE(offered(), "");
    EXPECT_TRUE(isShown("NoticeGiftPreviewUI/openBag"));
}

TEST_F(GiftPanels, TheOfferMakesWayForAWindowWhoseButtonsItWouldCover) {
    // The board game's roll and reset buttons stand in the corner where the offer does.
    MonopolyCtrl::instance->showView();
    receive(proto::U16501{.cycles = 1, .route = 1});
    settle();
    gain({itemEntry(1, kFixed, 5)});
    settle();
    EXPECT_EQ(offered(), "");
    shot("offer-aside-for-the-board");
    // Leaving the board is enough to bring the offer back, so it was only set aside.
    tap("MonopolyUI/Button_25");
    settle();
    EXPECT_NE(offered(), "");
}

TEST_F(GiftPanels, AnOfferThePlayerAskedForShowsOverTheWindowItWouldCover) {
    // As a use in the bag's item tip asks for it, with the bag's cells under the offer.
    MonopolyCtrl::instance->showView();
    receive(proto::U16501{.cycles = 1, .route = 1});
    settle();
    gain({itemEntry(1, kFixed, 5)});
    settle();
    ASSERT_EQ(offered(), "");
    // The last value marks an offer the player asked for. The same stack, offered by the gain
    // alone, had stayed hidden behind the board.
    sys::fire(NoticeEvent::ADD_GIFT_BAG_PANEL_NOTICE, Gift{1, kFixed, 5, true});
    settle();
    EXPECT_EQ(offered(), "初入江湖礼包");
    tap("openBag");
    EXPECT_THAT(uses(), ElementsAre(Pair(1, 5)));
}

TEST_F(GiftPanels, KeepsTheCountWithinTheStack) {
    uint32_t id = 0;
    // A count above the stack falls to 5, and zero, a negative number or a text without digits
    // becomes 1. Each pass uses a new stack id.
    for (const auto& [typed, count] : {std::pair{"9999", 5}, {"0", 1}, {"-3", 1}, {"x", 1}, {"3", 3}}) {
        gain({itemEntry(++id, kFixed, 5)});
        type("usePanel/inputText", typed);
        tap("openBag");
        EXPECT_EQ(sent<proto::P16011>().quantity, count) << typed;
        // Ends the pass with an empty result; otherwise the panel would still be waiting when the
        // next stack arrives.
        receive(proto::U16013{kFixed, {}});
    }

    // With a stack of one, both buttons are already at their limit: each shows its own notice and
    // the count stays at 1.
    gain({itemEntry(++id, kFixed, 1)});
    tap("usePanel/subButton");
    awaitNotice(config::lang[367]);
    tap("usePanel/addButton");
    awaitNotice(config::lang[366]);
    EXPECT_EQ(textOf("usePanel/inputText"), "1");
}

TEST_F(GiftPanels, ARefusedUseDoesNotBlockLaterGifts) {
    gain({itemEntry(1, kFixed, 1)});
    tap("openBag");
    gain({itemEntry(2, kRandom, 1)});
    // No reply came for the first gift. After at most 3.5 seconds the panel stops waiting and
    // offers the next one.
    advance(3.5);
    EXPECT_EQ(offered(), "百宝囊");

    // It was only slow after all, and gave more than any panel could show.
    receive(proto::U16013{kFixed, std::vector(5000, itemEntry(3, support::kMaterialItem))});
    // The reply lists 5000 entries but only 200 cells are built. Closing this late result returns
    // to the gift that was on offer before it.
    EXPECT_EQ(find<engine::ScrollView>("ItemList").getContainer().getChildren().at(0)->getChildrenCount(), 200u);
    tap("useResult/closeBtn");
    EXPECT_EQ(offered(), "百宝囊");
}

TEST_F(GiftPanels, OfferNothingWhileNoticesAreOffOrAboveTheLevelOrAfterSorting) {
    NoticeCtrl::instance->setMsgVisible(false);
    gain({itemEntry(1, kFixed, 1), itemEntry(2, kCostly, 1)});
    receive(proto::U16013{kFixed, {itemEntry(3, support::kMaterialItem)}});
    // Turning notices on again does not bring back what was gained while they were off.
    NoticeCtrl::instance->setMsgVisible(true);
    // One level above the role is enough to keep a gift from being offered.
    config::edit(config::ItemData).DATA1[kChooseOne].lev = kRoleLev + 1;
    gain({itemEntry(4, kChooseOne, 1)});
    receive(proto::U16013{kCostly, {itemEntry(3, support::kMaterialItem)}});
    EXPECT_FALSE(isOpen("NoticeGiftOpenUI"));
    EXPECT_FALSE(isOpen("NoticeGiftPreviewUI"));

    gain({itemEntry(5, kFixed, 1), itemEntry(6, kFixed, 1)});
    // Sorting discards the offer on show and the one in line, but a gift gained afterwards is
    // offered as usual.
    sys::fire(BagEvent::CLICK_SORT_BTN);
    EXPECT_FALSE(isOpen("NoticeGiftOpenUI"));
    gain({itemEntry(7, kRandom, 1)});
    EXPECT_EQ(offered(), "百宝囊");
}

TEST_F(GiftPanels, AResultThatIsNotToBeShownOnlyMovesOn) {
    // With show_notice at 2 the panel still waits for the reply after opening, but then goes
    // straight to the next gift instead of showing the result.
    config::edit(config::ItemData).DATA1[kFixed].show_notice = 2;
    gain({itemEntry(1, kFixed, 1), itemEntry(2, kRandom, 1)});
    tap("openBag");
    EXPECT_EQ(offered(), "");
    receive(proto::U16013{kFixed, {itemEntry(3, support::kMaterialItem)}});
    EXPECT_EQ(offered(), "百宝囊");
}

TEST_F(GiftPanels, TheResultOfAGiftThatHasMovedOnAlreadyLeavesTheNextOnOffer) {
    // With show_notice at 0 the panel does not wait at all, so the reply arrives when another gift
    // is on show and must not disturb it.
    config::edit(config::ItemData).DATA1[kFixed].show_notice = 0;
    gain({itemEntry(1, kFixed, 1), itemEntry(2, kRandom, 1)});
    tap("openBag");
    EXPECT_EQ(offered(), "百宝囊");
    receive(proto::U16013{kFixed, {itemEntry(3, support::kMaterialItem)}});
    EXPECT_EQ(offered(), "百宝囊");
}

TEST_F(GiftPanels, FollowsTheBag) {
    gain({itemEntry(1, kFixed, 1), itemEntry(2, kRandom, 1), itemEntry(3, kChooseOne, 1)});
    // The update reaches both the gift on show, whose count goes from 1 to 6, and the last one in
    // line, whose new count of 2 appears once the gifts before it are lost.
    receive(proto::U16002{config::STORAGETYPE_BAG, {itemEntry(1, kFixed, 6), itemEntry(3, kChooseOne, 2)}});
    EXPECT_EQ(textOf("usePanel/inputText"), "6");
    lose(2, kRandom);
    lose(1, kFixed);
    EXPECT_EQ(offered(), "自选材料礼包");
    EXPECT_EQ(textOf("usePanel/inputText"), "2");

    tap("openBag");
    EXPECT_THAT(uses(), IsEmpty());
    EXPECT_FALSE(isOpen("NoticeGiftOpenUI"));
}

TEST_F(GiftPanels, TestsTheLevelAgainOnOpening) {
    gain({itemEntry(1, kFixed, 1)});
    // The level rises after the offer was made, so the refusal can only come from a second test at
    // the moment of opening.
    config::edit(config::ItemData).DATA1[kFixed].lev = kRoleLev + 1;
    tap("openBag");
    awaitNotice(config::lang[21]);
    EXPECT_THAT(uses(), IsEmpty());
}

TEST_F(GiftPanels, ACostlyGiftOpensOnlyWhenItCanBePaidFor) {
    // The price is 50, so 40 is refused with a notice and exactly 50 is accepted.
    setAttr("assets_gold_bind", 40);
    gain({itemEntry(1, kCostly, 3), itemEntry(2, kCostly, 1)});
    EXPECT_THAT(textOf("textNode"), HasSubstr("50绑定元宝"));
    tap("openBag");
    awaitNotice(config::lang.format(22, "绑定元宝"));

    setAttr("assets_gold_bind", 50);
    tap("openBag");
    // Only one of the stack of three is used.
    EXPECT_THAT(uses(), ElementsAre(Pair(1, 1)));
    // The price text is replaced and not added to, which leaves a single child.
    EXPECT_EQ(find("textNode").getChildrenCount(), 1u);
    support::tapAt({100, 600});
    EXPECT_FALSE(isOpen("NoticeGiftPreviewUI"));
}

TEST_F(GiftPanels, ABagListedBeforeTheRoleIsKeptAndOffersNothing) {
    // Starts a fresh client that logs in but does not enter the world, so the bag list arrives
    // first.
    boot();
    logIn();
    receive(support::bagOf({itemEntry(1, kFixed, 3), itemEntry(2, support::kPurseItem, 2)}));
    EXPECT_EQ(bag().getItemNum(kFixed), 3);
    EXPECT_EQ(bag().getItemNum(support::kPurseItem), 2);
    settle();
    EXPECT_FALSE(isOpen("NoticeGiftOpenUI"));
}

TEST_F(GiftPanels, WaitForTheMainScreen) {
    boot();
    logIn();
    // Gives the role a level by hand, which leaves the main screen as what the offer waits for.
    MainRoleVo::renew();
    roleVo().role_lev = kRoleLev;
    sys::fire(NoticeEvent::ADD_GIFT_BAG_PANEL_NOTICE, Gift{1, kFixed, 1});
    settle();
    EXPECT_FALSE(isOpen("NoticeGiftOpenUI"));

    enterWorld();
    // The notice fired earlier was kept, so the offer appears now without being asked for again.
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, true);
    settle();
    EXPECT_EQ(offered(), "初入江湖礼包");
    EXPECT_FALSE(isOpen("NoticeGiftPreviewUI"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(GiftPanels, AtLoginTheOfferTheReachedBannerAndThePromptStandApart) {
    constexpr int kMountAchievements = 1;  // its first threshold is 4
    receive(proto::U16601{});
    // The value 4 just reaches the first threshold, which brings up the banner.
    receive(proto::U16605{{{kMountAchievements, 4}}});
    NoticeTipCtrl::instance->addCommandQueue({PromptType::ITEM, 4020101, ItemInfo(4020101, 1)});
    gain({itemEntry(1, kCostly, 1)});
    settle();

    const auto onScreen = [this](std::string_view path) {
        const engine::Node& node = find(path);
        // The nodes belong to different windows, so their rectangles are compared in screen
        // coordinates.
        return node.getNodeToScreen().bounds({{}, node.getContentSize()});
    };
    const std::pair<std::string_view, engine::Rect> shown[] = {{"banner", onScreen("GetAchievementView/banner")},
                                                               {"offer", onScreen("NoticeGiftPreviewUI/giftFrame")},
                                                               {"prompt", onScreen("NoticeTipUI/bg")}};
    for (size_t i = 0; i < std::size(shown); ++i) {
        // Starting at i + 1 tests the three pairs once and never compares a rectangle with itself.
        for (size_t j = i + 1; j < std::size(shown); ++j) {
            EXPECT_FALSE(shown[i].second.intersects(shown[j].second)) << shown[i].first << " and " << shown[j].first;
        }
    }
    shot("loginPopUps");
}

}  // namespace
}  // namespace game
