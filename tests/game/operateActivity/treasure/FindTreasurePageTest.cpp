/*
 * Plays the treasure draw page against messages from the server: prices that follow the keys in
 * the bag, draw requests, the result screen and the history list. runTreasure() sets up the event
 * with its prices and drops the requests sent so far; a test then opens the hall and changes the
 * bag or the history through receive(). Keys may arrive before or after the opening, and the page
 * has to work with both.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "game/common/GameItem.h"
#include "game/operateActivity/PageScenario.h"
#include "game/operateActivity/treasure/FindTreasureTexts.h"
#include "game/operateActivity/treasure/OperateTreasureHisItem.h"
#include "game/settlement/SettlementTexts.h"
#include "game/shop/ShopCtrl.h"
#include "game/shop/ShopView.h"
#include "support/Items.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"
#include "util/tools/ToolTexts.h"

namespace game {
namespace {

constexpr uint32_t kEvent = 100300;
constexpr int kFindTreasurePageGroup = 1;
constexpr uint32_t kKey = 4000603;
constexpr uint32_t kGold = 1;
constexpr uint32_t kPrize = 3010003;

class FindTreasurePage : public PageScenario {
protected:
    /// The event with prizes of the lib ids given, a key for each draw (bound only when `keyBind`) and gold without.
    void runTreasure(std::vector<uint32_t> libs, uint8_t keyBind = 0, int64_t endsIn = 2 * 86400) {
        runEvent({.act_id = kEvent,
                  .group = kFindTreasurePageGroup,
                  .name = "七夕寻宝",
                  .res_id = "1007",
                  .lang = kPeriodText},
                 {}, endsIn);
        // Both kinds of draw have two prices: one draw costs 1 key or 20 gold, ten draws cost 10
        // keys or 180 gold.
        proto::U30853 config{.act_id = kEvent,
                             .one_item = {{.base_id = kKey, .bind = keyBind, .quantity = 1}},
                             .ten_item = {{.base_id = kKey, .bind = keyBind, .quantity = 10}},
                             .one_loss = {{.base_id = kGold, .quantity = 20}},
                             .ten_loss = {{.base_id = kGold, .quantity = 180}}};
        // The quantity repeats the lib id, so the item found in a cell tells which lib filled it.
        for (const uint32_t lib : libs)
            config.libs.push_back({.lib_id = lib, .gain = {{.base_id = kPrize, .quantity = lib}}});
        receive(config);
        // Drops what the setup sent, so that tests see the requests made from here on.
        peer().clearSent();
    }
    // Puts the keys into the bag as one entry with id 1, the id by which the sale in the price
    // test removes them.
    void holdKeys(int64_t count, uint8_t bind = 0) {
        proto::ItemEntry keys = support::itemEntry(1, kKey, count);
        keys.bind = bind;
        receive(proto::U16003{.storagetype = config::STORAGETYPE_BAG, .items = {keys}});
    }
    // Builds the expected text from the item table and the shared wording, so the tests hold no
    // item names of their own.
    static std::string price(uint32_t item, int64_t quantity) {
        return config::lang.format(SettlementTexts::kEventDrawCost,
                                   config::ItemData.DATA1.at(static_cast<int>(item)).name, quantity);
    }
    // The cell's number is the lib id itself, counted from 1: lib 3 is small_item_3.
    GameItem& cell(int lib) { return getClass<GameItem>(find(fmt::format("small_item_{}", lib))); }
};

TEST_F(FindTreasurePage, EachPrizeGoesIntoTheCellOfItsLibAndOneWithoutACellShowsNowhere) {
    std::vector<uint32_t> libs;
    for (uint32_t lib = 1; lib <= 14; ++lib) libs.push_back(lib);
    // This is the 15th prize but lib 17. A page that filled its cells in sequence would put it
    // into cell 15, which must stay empty.
    libs.push_back(17);
    runTreasure(libs);
    openHall(kFindTreasurePageGroup);
    for (int lib = 1; lib <= 14; ++lib) {
        // Stops the test before the next line would read the quantity through missing data.
        ASSERT_TRUE(cell(lib).getData()) << lib;
        EXPECT_EQ(cell(lib).getData()->quantity, lib);
    }
    EXPECT_FALSE(cell(15).getData());
    EXPECT_FALSE(cell(16).getData());
    EXPECT_EQ(sent<proto::P30816>().act_id, kEvent) << "every opening asks the history anew";
}

TEST_F(FindTreasurePage, ThePricesAndDotsFollowTheKeysHeldAsTheBagChanges) {
    runTreasure({1, 2});
    openHall(kFindTreasurePageGroup);
    // With no keys in the bag both buttons ask for gold and carry no dot.
    EXPECT_EQ(textOf("costText_1"), price(kGold, 20));
    EXPECT_EQ(textOf("costText_2"), price(kGold, 180));
    EXPECT_FALSE(util::Tools::hasRedPoint(find("btnExtract_1")));

    // Three keys pay for one draw but not for ten, so the first price turns to keys and gets its
    // dot, while the second stays at the full 180 gold with nothing taken off for the keys held.
    holdKeys(3);
    EXPECT_EQ(textOf("costText_1"), price(kKey, 1));
    EXPECT_TRUE(util::Tools::hasRedPoint(find("btnExtract_1")));
    EXPECT_EQ(textOf("costText_2"), price(kGold, 180));
    EXPECT_FALSE(util::Tools::hasRedPoint(find("btnExtract_2")));

    // Selling the keys takes the dot and the key price away at once.
    receive(proto::U16004{.storage = config::STORAGETYPE_BAG, .items = {{.id = 1, .base_id = kKey}}});
    EXPECT_EQ(textOf("costText_1"), price(kGold, 20));
    EXPECT_FALSE(util::Tools::hasRedPoint(find("btnExtract_1")));
}

TEST_F(FindTreasurePage, APriceMarkedBoundCountsOnlyBoundKeys) {
    runTreasure({1}, /*keyBind=*/1);
    openHall(kFindTreasurePageGroup);
    // Five keys would be enough by number, but none of them is bound, so the price stays in gold.
    holdKeys(5, /*bind=*/0);
    EXPECT_EQ(textOf("costText_1"), price(kGold, 20));
    // One bound key covers a single draw. Its id of 2 keeps it apart from the unbound entry with
    // id 1.
    proto::ItemEntry bound = support::itemEntry(2, kKey, 1);
    bound.bind = 1;
    receive(proto::U16003{.storagetype = config::STORAGETYPE_BAG, .items = {bound}});
    EXPECT_EQ(textOf("costText_1"), price(kKey, 1));
}

TEST_F(FindTreasurePage, EveryTapAsksADrawAndAResultOpensTheDrawResultScreen) {
    runTreasure({1, 2});
    holdKeys(2);
    openHall(kFindTreasurePageGroup);
    tap("btnExtract_1");
    advance(1);
    tap("btnExtract_1");
    // Two keys are held and no result arrives between the taps, so both requests must go out.
    EXPECT_EQ(countSent<proto::P30818>(), 2) << "the page neither locks nor waits for the result";
    EXPECT_EQ(sent<proto::P30818>().type, proto::P30818::kOnce);

    // Ten draws cost gold the role lacks: the recharge prompt, and nothing is sent.
    peer().clearSent();
    // The two keys fall short of ten, so the draw turns to its price of 180 gold, which a balance
    // of 0 cannot pay.
    setAttr("assets_gold", 0);
    tap("btnExtract_2");
    EXPECT_FALSE(hasSent<proto::P30818>());
    closeOpenedWindows();

    // The screen opens when the result arrives, not when the draw is tapped.
    receive(proto::U30819{.act_id = kEvent, .gain = {{.base_id = kPrize, .quantity = 2}}, .jifen = 10});
    settle();
    EXPECT_TRUE(isOpen("SettlementXunBaoView"));
}

TEST_F(FindTreasurePage, TheRulesAndTheShopOpenFromTheirButtons) {
    runTreasure({1});
    openHall(kFindTreasurePageGroup);
    tap("ruleBtn");
    // Compares the opening 12 bytes of the rules, so the match does not depend on how the rest of
    // the long text is laid out.
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang[FindTreasureTexts::kRules].substr(0, 12)));
    closeOpenedWindows();
    OperateActivityCtrl::instance->closeView();
    settle();
    openHall(kFindTreasurePageGroup);
    tap("shopBtn");
    const ShopView* shop = ShopCtrl::instance->shown<ShopView>();
    // Guards the pointer that the next line reads through.
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->getParam(), std::optional<int>(9)) << "the draws' points shop";
}

TEST_F(FindTreasurePage, TheHistoryShowsTheEmptyPictureUntilItHasRowsAndAHeldOneAtOnce) {
    runTreasure({1});
    openHall(kFindTreasurePageGroup);
    EXPECT_TRUE(isShown("leftBg/emptyHint"));
    // A history that has come without rows looks the same as one that has not come yet.
    receive(proto::U30817{.act_id = kEvent});
    EXPECT_TRUE(isShown("leftBg/emptyHint"));
    // Another event's history changes nothing here.
    receive(proto::U30817{.act_id = kEvent + 1, .list = {{.time = 1, .name = "旁人", .gain = {}}}});
    EXPECT_TRUE(isShown("leftBg/emptyHint"));

    // The first name contains markup characters and the second row gains item 777, which has no
    // name to show; the list has to build with both.
    receive(proto::U30817{
        .act_id = kEvent,
        .list = {{.time = 1'699'900'000, .name = "<b>云</b>", .gain = {{.base_id = kPrize, .quantity = 1}}},
                 {.time = 1'699'900'100, .name = "霞", .gain = {{.base_id = 777, .quantity = 1}}}}});
    EXPECT_FALSE(isShown("leftBg/emptyHint"));
    EXPECT_THAT(textOf("hisList/0"), testing::HasSubstr("<b>云</b>")) << "a name stands as written";

    // The next opening shows the held history before the fresh one comes.
    OperateActivityCtrl::instance->closeView();
    settle();
    openHall(kFindTreasurePageGroup);
    // No history message is sent after this opening, so the hidden picture must come from the rows
    // received earlier.
    EXPECT_FALSE(isShown("leftBg/emptyHint"));
}

TEST_F(FindTreasurePage, AGainsLineNamesEachKnownItemInItsQualitysColour) {
    const config::ItemRow& prize = config::ItemData.DATA1.at(static_cast<int>(kPrize));
    // Item 777 adds nothing to the line, not even an empty tag. The prize's name stands in
    // brackets, with the space that separates it from a following item inside the tag.
    EXPECT_EQ(
        OperateTreasureHisItem::gainsMarkup({{.base_id = kPrize, .quantity = 1}, {.base_id = 777, .quantity = 1}}),
        fmt::format("<font color='{}'>[{}] </font>", util::ColorTools::GetColorByQuantity(prize.color), prize.name));
}

TEST_F(FindTreasurePage, AnEventThatHasEndedShowsNoTimeLeftFromTheStart) {
    // The end lies 60 seconds in the past, and the time left must read 0 seconds, not -60.
    runTreasure({1}, 0, /*endsIn=*/-60);
    openHall(kFindTreasurePageGroup);
    EXPECT_EQ(textOf("actTimeText"), config::lang.format(util::ToolTexts::kEventTimeLeft, "0秒"));
}

}  // namespace
}  // namespace game
