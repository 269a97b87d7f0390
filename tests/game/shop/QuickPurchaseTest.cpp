/*
 * Drives the quick purchase panel and the shop controller behind it in a booted game, with server
 * messages fed in and the sent ones inspected. The shop lists come first, because a request is
 * priced from the lists received so far; then a request opens the panel or buys at once, and a
 * U12104 reply ends it. The fixture records the failures, automatic results, data updates and
 * notices that the controller raises on the way. Later tests cover red dots, stock changes, the
 * simple purchase and the flash sale list beside the panel. Amounts are chosen against 100 gold
 * and 1000 bound gold, so that a price decides whether the currency, the stock or the request sets
 * the count.
 */
#include "data/cfg/ActSrvData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_121.h"
#include "data/proto/proto_308.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonTexts.h"
#include "game/openActivity/FlashScaleQuickItem.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpeningWindows.h"
#include "game/shop/ShopCtrl.h"
#include "game/shop/ShopEvent.h"
#include "game/shop/ShopTexts.h"
#include "game/tools/CostLine.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"

namespace game {
namespace {

using proto::ShopGoodsEntry;
using support::kFlyShoesItem;
using testing::ElementsAre;
using testing::IsEmpty;

// Goods of this shop are paid with assets_gold_bind, and the panel offers them ahead of gold.
constexpr int kBoundShop = 2;

class QuickPurchase : public support::InGame {
protected:
    // The listeners are added and the sent messages cleared after the world is entered, so the
    // records and hasSent cover what the test itself causes.
    void SetUp() override {
        boot();
        enterWorld({{"assets_gold", 100}, {"assets_gold_bind", 1000}});
        peer().clearSent();
        scope.listen(ShopEvent::BUY_FAIL, [this] { ++fails; });
        scope.listen(ShopEvent::AUTO_BUY_RESULT,
                     [this](const proto::U12104& reply) { autoResults.push_back(reply.res); });
        scope.listen(ShopEvent::UPDATE_DATA, [this](bool whole) { updates.push_back(whole); });
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }

    // One message carries the whole list of one shop and leaves the lists of other shops in place,
    // so a test builds its market with one call per shop.
    void sells(int type, std::vector<ShopGoodsEntry> list) {
        receive(proto::U12101{proto::fit(type), std::move(list)});
    }
    // With limit 0 the stock is unlimited and left does not count; goods(30, 1, 3) has three to
    // sell.
    static ShopGoodsEntry goods(uint32_t price, uint8_t limit = 0, uint16_t left = 0, uint32_t id = kFlyShoesItem) {
        return {.base_id = id, .price = price, .limit = limit, .left_num = left};
    }
    // num is the amount wanted and has the amount already held; the panel starts from the
    // difference. A request made while the panel is open is ignored, so close it before asking
    // again.
    void ask(int64_t num, int64_t has = 0) {
        ShopCtrl::instance->quickPurchase({.itemId = kFlyShoesItem, .num = num, .hasNum = has});
        settle();
    }
    // The fields are converted to int so that they compare with the plain int arguments as one
    // tuple.
    void expectBuy(int type, int baseId, int num) {
        const auto buy = sent<proto::P12103>();
        EXPECT_EQ(std::tuple(int(buy.type), int(buy.base_id), int(buy.num)), std::tuple(type, baseId, num));
    }
    // The count box sits in the nested node FileNode_2, so the path names both.
    int64_t count() { return std::stoll(textOf("FileNode_2/inputText")); }

    sys::Scope scope;
    int fails = 0;
    // Filled by replies to quickAutoPurchase; a purchase made by hand in the panel must leave it
    // empty.
    std::vector<int> autoResults;
    // True when a whole list has arrived, false for a smaller change.
    std::vector<bool> updates;
    std::vector<std::string> notices;
};

TEST_F(QuickPurchase, OffersBoundGoldFirstAndGoldOnTheSecondBox) {
    // Five are missing and 20 are in stock, and 1000 bound gold would pay for 33, so the request
    // sets the count: 5 x 30 = 150.
    sells(kBoundShop, {goods(30, 1, 20)});
    sells(1, {goods(50)});
    ask(5);
    ASSERT_TRUE(isOpen("QuickPurchaseUI"));
    EXPECT_EQ(textOf("Text_2"), config::lang[226]);
    EXPECT_EQ(textOf("number_1"), "30");
    EXPECT_EQ(textOf("number_2"), "50");
    EXPECT_TRUE(isShown("CheckBox_2"));
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(textOf("totalNumber"), "150");

    // Changing the currency works the count out again against the other row, 100 / 50 = 2.
    tap("CheckBox_2");
    EXPECT_EQ(count(), 2);  // 100 gold pays for two, fewer than the five missing
    // The panel remembers the five that were asked for, so more gold raises the count from 2 back
    // to 5 without a new request.
    setAttr("assets_gold", 1000);
    settle();
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(textOf("totalNumber"), "250");
    tap("buyButton");
    expectBuy(1, kFlyShoesItem, 5);

    tap("CheckBox_1");
    tap("buyButton");
    expectBuy(kBoundShop, kFlyShoesItem, 5);
    // A reply of 0 leaves the panel open for another try, and a reply of 1 closes it.
    receive(proto::U12104{.res = 0});
    EXPECT_TRUE(isOpen("QuickPurchaseUI"));
    receive(proto::U12104{.res = 1});
    settle();
    EXPECT_FALSE(isOpen("QuickPurchaseUI"));
    // The two lists give the two true entries; the two replies together add a single false.
    EXPECT_THAT(updates, ElementsAre(true, true, false));
    EXPECT_THAT(autoResults, IsEmpty());
}

TEST_F(QuickPurchase, TheCountIsTheMissingOneWithinTheRowsMost) {
    sells(kBoundShop, {goods(30, 1, 3)});
    // The count is num minus has, held between 1 and the stock of 3: 5 - 0 is cut to 3, 3 - 1
    // stays 2, and both 2 - 2 and 1 - 4 are raised to 1. Bound gold pays for 33, so it does not
    // interfere.
    for (const auto& [num, has, shown] : {std::tuple{5, 0, 3}, {3, 1, 2}, {2, 2, 1}, {1, 4, 1}}) {
        ask(num, has);
        EXPECT_EQ(count(), shown) << num << " " << has;
        // A single shop sells the item, so there is no second currency to choose.
        EXPECT_FALSE(isShown("CheckBox_2"));
        // Without closing, the next round would still show the count of this one.
        tap("closeButton");
        settle();
    }
    EXPECT_FALSE(isOpen("QuickPurchaseUI"));
}

TEST_F(QuickPurchase, ShortOfTheCurrencyTheTotalIsRedAndNothingGoesOut) {
    // Shops 8 and 1 both cost gold, so they share one box and shop 8 wins, although shop 1 is
    // cheaper here.
    sells(8, {goods(500)});
    sells(1, {goods(20)});
    ask(1);
    EXPECT_EQ(textOf("number_1"), "500");  // the sale shop's price
    EXPECT_FALSE(isShown("CheckBox_2"));
    // 100 gold pays for none at 500, yet the count rests at 1 instead of 0, and the red total
    // tells of the shortage.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(find<engine::Text>("totalNumber").getTextColor(), kCostShortRed);
    tap("buyButton");
    EXPECT_FALSE(hasSent<proto::P12103>());
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang[CommonTexts::kGoldIsShort]));  // the recharge prompt
    // The prompt is answered before the panel is closed, which leaves the screen free for the
    // second request.
    tap("cancelButton");
    tap("closeButton");
    settle();

    // The lists of shops 8 and 1 are still held, but the bound row is chosen first. Its 3000 is
    // more than the 1000 held, and this shortage gives a notice.
    sells(kBoundShop, {goods(3000)});
    ask(1);
    tap("buyButton");
    EXPECT_FALSE(hasSent<proto::P12103>());
    // Exactly one notice in the whole test: the gold shortage above raised the prompt without one.
    EXPECT_THAT(notices, ElementsAre(config::lang[ShopTexts::kBoundGoldShort]));
}

TEST_F(QuickPurchase, GoodsNoShopSellsFailWithoutAPanelAndAnOpenPanelKeepsItsRequest) {
    // No list has arrived yet, so there is no row to offer.
    ask(1);
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(isOpen("QuickPurchaseUI"));

    sells(1, {goods(20)});
    ask(4);
    // Gold would pay for five at 20 each, so if the second request were taken the count would move
    // from 4 to 5. It is dropped without counting as a failure.
    ShopCtrl::instance->quickPurchase({.itemId = kFlyShoesItem, .num = 9});
    settle();
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(fails, 1);
    // A reply of 2 closes the panel as 1 does; of the replies tried here, 0 alone keeps it open.
    receive(proto::U12104{.res = 2});
    settle();
    EXPECT_FALSE(isOpen("QuickPurchaseUI"));
}

TEST_F(QuickPurchase, AnAutomaticPurchaseBuysAtOnceAndHearsTheNextReply) {
    sells(kBoundShop, {goods(30)});
    sells(1, {goods(50)});
    // 40 wanted less 10 held leaves 30, and 30 x 30 = 900 fits in the 1000 bound gold, so the gold
    // row is not needed.
    ShopCtrl::instance->quickAutoPurchase({.itemId = kFlyShoesItem, .num = 40, .hasNum = 10});
    expectBuy(kBoundShop, kFlyShoesItem, 30);
    EXPECT_FALSE(isOpen("QuickPurchaseUI"));
    // One purchase waits for one reply: the first is reported as its result and the second finds
    // nobody waiting.
    receive(proto::U12104{.res = 1});
    receive(proto::U12104{.res = 1});
    EXPECT_THAT(autoResults, ElementsAre(1));

    peer().clearSent();
    // Nothing is missing here, which counts as a failure just like being unable to pay.
    ShopCtrl::instance->quickAutoPurchase({.itemId = kFlyShoesItem, .num = 40, .hasNum = 40});
    // Bound gold is short as well, 40 x 30 = 1200 against 1000, so the purchase falls back to gold
    // and fails there.
    ShopCtrl::instance->quickAutoPurchase({.itemId = kFlyShoesItem, .num = 40});  // 40 x 50 > 100 gold
    settle();
    EXPECT_FALSE(hasSent<proto::P12103>());
    EXPECT_EQ(fails, 2);
    // A failed request must not wait for a reply, or this one would be reported as its result.
    receive(proto::U12104{.res = 1});
    EXPECT_THAT(autoResults, ElementsAre(1));
}

TEST_F(QuickPurchase, TheRedDotsFollowTheLimitedGoodsOfThePointShops) {
    // Both kinds of signal go into one list so that their order can be checked; 0 stands for the
    // main button and the other numbers are shop types.
    std::vector<std::pair<int, bool>> fired;
    scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [&](const std::string& atom, bool on) {
        if (atom == "fun_open_shop") fired.emplace_back(0, on);
    });
    scope.listen(ShopEvent::RED_POINT, [&](int type, bool on) { fired.emplace_back(type, on); });
    sells(3, {goods(10, 1, 2, 3010003)});  // lit from 200
    sells(5, {goods(10, 1, 1, 4110103)});  // lit from 400
    sells(4, {goods(10, 0, 5, 3000405)});  // unlimited: never
    // Both amounts sit exactly on their thresholds, which is enough to light the dots.
    setAttrs({{"assets_lilian", 200}, {"assets_honor", 400}});
    settle();
    // The lists and the attributes have already triggered checks of their own, so the record is
    // emptied before the one under test.
    fired.clear();
    ShopCtrl::instance->checkRedPoint();
    // A check first turns off the main button and the four point shops, then lights the main
    // button and the shop for each one that qualifies. The order matters: turning dots off last
    // would leave them dark.
    EXPECT_THAT(fired, ElementsAre(std::pair(0, false), std::pair(3, false), std::pair(4, false), std::pair(5, false),
                                   std::pair(6, false), std::pair(0, true), std::pair(3, true), std::pair(0, true),
                                   std::pair(5, true)));
    fired.clear();
    // One below the threshold of 400 puts out shop 5 while shop 3 is lit again. The attribute
    // change runs the check by itself.
    setAttr("assets_honor", 399);
    settle();
    EXPECT_EQ(std::ranges::count(fired, std::pair(5, true)), 0);
    EXPECT_EQ(std::ranges::count(fired, std::pair(3, true)), 1);
}

TEST_F(QuickPurchase, AStockChangeSetsTheFirstMatchingEntryOnly) {
    // Two equal entries show that the search by item stops at the first match.
    sells(3, {goods(10, 1, 2), goods(10, 1, 2)});
    updates.clear();
    receive(proto::U12102{3, kFlyShoesItem, 0});
    // Shop 3 does not sell item 1 and shop 7 has no list. Neither message may touch the stock, and
    // the three messages give two updates.
    receive(proto::U12102{3, 1, 0});
    receive(proto::U12102{7, kFlyShoesItem, 0});
    const auto& list = *ShopCtrl::instance->getStroageData(3);
    EXPECT_EQ(list[0].left_num, 0);
    EXPECT_EQ(list[1].left_num, 2);
    EXPECT_THAT(updates, ElementsAre(false, false));
    // A change for an unknown shop must not create an empty list for it.
    EXPECT_EQ(ShopCtrl::instance->getStroageData(7), nullptr);
    EXPECT_EQ(ShopCtrl::getGiftName(2), "bindWing.png");
    // Type 77 still yields a picture name, so a caller always has one to show in this case.
    EXPECT_EQ(ShopCtrl::getGiftName(77), "icon_sycee.png");
}

TEST_F(QuickPurchase, ASimplePurchaseSendsTheCountThatTheGoldPaysFor) {
    setAttr("assets_gold", 59);
    ShopCtrl::instance->simplePurchase({.base_id = kFlyShoesItem, .cost = 20, .max_num = 5});
    settle();
    EXPECT_FALSE(isShown("priceNode"));
    // Two steps from 1 give 3 at 20 each. The plus button does not stop at what 59 gold pays for,
    // so the total of 60 can exceed it.
    for (int i = 0; i < 2; ++i) tap(find("FileNode_2").child("addButton"));
    EXPECT_EQ(textOf("totalNumber"), "60");
    tap("buyButton");
    EXPECT_FALSE(hasSent<proto::P12105>());
    // With 60 gold the maximum button goes to max_num, 5, though the gold covers three; two steps
    // down reach 3, which costs exactly 60.
    setAttr("assets_gold", 60);
    tap(find("FileNode_2").child("maxButton"));
    tap(find("FileNode_2").child("subButton"));
    tap(find("FileNode_2").child("subButton"));
    tap("buyButton");
    EXPECT_EQ(sent<proto::P12105>().base_id, uint32_t(kFlyShoesItem));
    EXPECT_EQ(sent<proto::P12105>().num, 3);
    // This panel closes once the purchase is sent, with no reply from the server.
    settle();
    EXPECT_FALSE(isOpen("QuickPurchaseUI"));
}

TEST_F(QuickPurchase, TheFlashSaleListAndThePanelCloseTogether) {
    sells(1, {goods(20)});
    ask(1);
    OpeningWindows::openFlashScaleQuickView(true);
    settle();
    ASSERT_TRUE(isOpen("FlashScaleQuickUI"));
    shot("FlashScaleQuickUI");
    // Two dimming layers would darken the screen twice, so the list's own must be hidden while the
    // panel stands behind it.
    for (const auto& part : find("mc").getParent()->getChildren()) {
        if (part->getName() == "block") {
            EXPECT_FALSE(part->isVisible());  // the panel's own dims the screen
        }
    }
    OpeningWindows::closeFlashScaleQuickView();
    settle();
    EXPECT_FALSE(isOpen("QuickPurchaseUI"));

    // The same pair again, closed from the other side: closing the panel takes the list with it.
    ask(1);
    OpeningWindows::openFlashScaleQuickView(true);
    settle();
    ShopCtrl::instance->closeQuickView();
    settle();
    EXPECT_FALSE(isOpen("FlashScaleQuickUI"));
}

TEST_F(QuickPurchase, TodaysFlashSaleOfTheItemsLineStandsBesideThePanelOnlyWhileItRuns) {
    constexpr int kLine = 3;
    // The sale needs three things to show: a row whose line matches the request, a running
    // activity, and the current day. The steps below add them one at a time, and the row is for
    // day 1.
    config::edit(config::ActSrvData).flashScale = {{.base = OPENACTIVITY::ACT_FLASH_SCALE,
                                                    .id = 1,
                                                    .day = 1,
                                                    .gain = {{.base_id = kFlyShoesItem, .num = 5}},
                                                    .loss = {{.base_id = 1, .num = 120}},
                                                    .before_price = {{.base_id = 1, .num = 300}},
                                                    .quick_type = 2000 + kLine}};
    sells(1, {goods(20)});
    // The second argument of quickPurchase is the line that the flash sale is looked up by.
    const auto buy = [this](int line) {
        ShopCtrl::instance->quickPurchase({.itemId = kFlyShoesItem, .num = 1}, line);
        settle();
    };
    buy(kLine);
    ASSERT_TRUE(isOpen("QuickPurchaseUI"));
    EXPECT_FALSE(isOpen("FlashScaleQuickUI")) << "no flash sale runs";
    ShopCtrl::instance->closeQuickView();
    settle();

    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    // The window runs from 600 seconds ago to an hour ahead, so the activity counts as running.
    receive(proto::U30802{
        .type = proto::P30801::kOpening,
        .list = {{.id = OPENACTIVITY::ACT_FLASH_SCALE, .start_time = now - 600, .end_time = now + 3600}}});
    // now = 1 matches the day of the configured row.
    receive(proto::U30804{.id = OPENACTIVITY::ACT_FLASH_SCALE, .now = 1});
    buy(kLine + 1);
    EXPECT_FALSE(isOpen("FlashScaleQuickUI")) << "another line";
    ShopCtrl::instance->closeQuickView();
    settle();

    buy(kLine);
    ASSERT_TRUE(isOpen("FlashScaleQuickUI"));
    tap("closeButton");
    settle();
    EXPECT_FALSE(isOpen("FlashScaleQuickUI"));
}

TEST_F(QuickPurchase, AFlashSaleRowShowsItsPricesAndWhetherItWasBought) {
    // The braced entries end with the amount: the price texts below read 300 and 120 from their
    // last field.
    FlashSaleRow row{.realid = 6000001,
                     .base = 600,
                     .quick_type = 1,
                     .gain = {{kFlyShoesItem, 1, 5}},
                     .before_price = {{1, 0, 300}},
                     .loss = {{1, 0, 120}}};
    engine::Owned<FlashScaleQuickItem> made = create<FlashScaleQuickItem>();
    FlashScaleQuickItem& item = *made;
    item.open(row);
    EXPECT_EQ(item.text("before_price_txt").getString(), "300");
    EXPECT_EQ(item.text("now_price_txt").getString(), "120");
    EXPECT_TRUE(item.button("buy_btn").isEnabled());
    // The same widget is filled again through reset, so it must change the button's state and
    // title and not just its prices.
    row.state = 2;
    item.reset(row);
    EXPECT_FALSE(item.button("buy_btn").isEnabled());
    EXPECT_EQ(item.button("buy_btn").getTitleText(), config::lang[ShopTexts::kFlashBought]);
}

}  // namespace
}  // namespace game
