/*
 * Plays through the shop window in a booted game: shop lists are fed in as server messages, the
 * window is opened through the controller, and buttons are tapped and numbers typed as a player
 * would. The checks read the texts on screen, the notices raised and the purchase messages sent.
 * Lists are sent before the window opens, since they decide its tabs and rows, while messages sent
 * afterwards test how an open window redraws. The holdings of 1000 gold, 1000 bound gold and 50
 * lilian decide which purchases are affordable.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_121.h"
#include "engine/ui/Text.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonTexts.h"
#include "game/notice/NoticeTexts.h"
#include "game/shop/ShopCtrl.h"
#include "game/shop/ShopTexts.h"
#include "game/tools/CostLine.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::ShopGoodsEntry;
using support::kFlyShoesItem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kPill = 4000001;  // 经验丹, with a description
constexpr uint32_t kStone = 3010003;
constexpr int kPointShop = 3;  // spends assets_lilian

class ShopWindow : public support::InGame {
protected:
    // Clearing the sent messages after the world is entered lets hasSent speak for the window
    // alone.
    void SetUp() override {
        boot();
        enterWorld({{"assets_gold", 1000}, {"assets_gold_bind", 1000}, {"assets_lilian", 50}});
        peer().clearSent();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }

    void sells(int type, std::vector<ShopGoodsEntry> list) {
        receive(proto::U12101{proto::fit(type), std::move(list)});
    }
    // limit 0 means unlimited stock, so left matters only together with a limit.
    static ShopGoodsEntry goods(uint32_t id, uint32_t price, uint8_t limit = 0, uint16_t left = 0) {
        return {.base_id = id, .price = price, .limit = limit, .left_num = left};
    }
    // Without a type the window picks the first tab itself. On a window that is already open the
    // type has no effect.
    void open(std::optional<int> type = {}) {
        ShopCtrl::instance->openView(type);
        settle();
    }
    // Throws if the box holds no number, so use it only where the window has written the count.
    int64_t count() { return std::stoll(textOf("inputText")); }
    void press(std::string_view button, int times = 1) {
        for (int i = 0; i < times; ++i) tap(button);
    }
    // Hands over the notices and empties the record, so each check sees those raised since the
    // last call.
    std::vector<std::string> takeNotices() { return std::exchange(notices, {}); }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(ShopWindow, OpensOnTheFirstShopInOrderWithItsFirstRow) {
    sells(1, {goods(kPill, 20), goods(kFlyShoesItem, 5)});
    sells(2, {goods(kStone, 10)});
    sells(9, {});  // an empty list gets no tab
    open();
    ASSERT_TRUE(isOpen("ShopUI"));
    EXPECT_EQ(textOf("tablistView/0/tabText"), "元 宝");
    EXPECT_EQ(textOf("tablistView/1/tabText"), "绑 元");
    EXPECT_FALSE(findNode("tablistView/2"));
    EXPECT_EQ(textOf("desname"), "经验丹");
    EXPECT_EQ(textOf("totalPrice"), "20");
    // The button beside the holdings belongs to gold; it disappears on the bound gold tab below.
    EXPECT_TRUE(isShown("addButton_Have"));
    EXPECT_TRUE(isShown("giftlistView/0/itemSelect"));
    shot("rows");

    tap("giftlistView/1/ImageBG");
    EXPECT_EQ(textOf("desname"), "飞行靴");
    EXPECT_FALSE(isShown("giftlistView/0/itemSelect"));

    tap("tablistView/1/tab_n");
    EXPECT_EQ(textOf("desname"), "精炼石");
    EXPECT_FALSE(isShown("addButton_Have"));
    // The count starts at 1, so two steps make it 3, the amount expected in the message.
    press("addButton", 2);
    tap("btnBuy");
    const auto buy = sent<proto::P12103>();
    EXPECT_EQ(std::tuple(int(buy.type), buy.base_id, int(buy.num)), std::tuple(2, kStone, 3));

    // Opening again while open keeps the chosen tab.
    open(1);
    EXPECT_EQ(textOf("desname"), "精炼石");
}

TEST_F(ShopWindow, AShopWithoutAListChoosesNothingAndTheButtonsRest) {
    sells(2, {goods(kStone, 10)});
    // Shop 4 has no list and so no tab. The only tab is that of shop 2, but it is not chosen in
    // its place.
    open(4);
    EXPECT_EQ(textOf("tablistView/0/tabText"), "绑 元");
    EXPECT_EQ(textOf("desname"), config::lang[351]);
    // With no row chosen these buttons have no goods to work on; they must leave the count at 1
    // and send nothing.
    press("addButton");
    tap("maxButton");
    tap("btnBuy");
    EXPECT_EQ(textOf("inputText"), "1");
    EXPECT_FALSE(hasSent<proto::P12103>());
}

TEST_F(ShopWindow, StepsKeepTheCountWithinTheBoundsWithANoticeAtEach) {
    const std::string most = config::lang[NoticeTexts::kAtMost];
    const std::string least = config::lang[NoticeTexts::kAtLeast];
    sells(1, {goods(kPill, 1), goods(kFlyShoesItem, 400, 1, 3), goods(kStone, 0)});
    open(1);
    // At a price of 1 the 1000 gold would allow 1000, so the stack of 999 is the bound that is met
    // here.
    type("inputText", "998");
    press("addButton");
    EXPECT_EQ(count(), 999);
    press("addButton");
    EXPECT_EQ(count(), 999);
    // Reaching the bound gives a notice as well as pressing beyond it: 998 to 999, then 999 again.
    EXPECT_THAT(takeNotices(), ElementsAre(most, most));
    // 998 steps down from 999 arrive at 1, and one more must stay there.
    press("subButton", 998);
    press("subButton");
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(takeNotices().back(), least);

    tap("giftlistView/1/ImageBG");  // three left, and 1000 gold pays for two
    // Typing 3 and pressing plus end at 2, since 1000 / 400 rounds down to 2 and is less than the
    // stock of 3.
    type("inputText", "3");
    press("addButton");
    EXPECT_EQ(count(), 2);
    EXPECT_THAT(takeNotices(), ElementsAre(most, most));
    tap("maxButton");
    EXPECT_EQ(count(), 2);

    tap("giftlistView/2/ImageBG");  // free goods: the most, not a division by zero
    tap("maxButton");
    EXPECT_EQ(count(), 999);
}

TEST_F(ShopWindow, AHeldPlusRepeatsAfterItsDelay) {
    sells(1, {goods(kPill, 1)});
    open(1);
    const engine::Node& plus = find("addButton");
    // The centre is turned into screen coordinates because the touch is placed on the screen and
    // not on the node.
    const engine::Vec2 point = plus.getNodeToScreen() * plus.getContentSize().center();
    support::touches().press(point);
    // The price of 1 keeps the bound of 999 far away, so the count reflects the repeats alone: 36
    // steps in 60 ticks.
    tick(60);
    EXPECT_EQ(count(), 37);
    support::touches().release(point);
    // Letting go still counts as a tap and adds one more to the 37.
    EXPECT_EQ(count(), 38);
}

TEST_F(ShopWindow, ATypedCountIsCleanedAndHeldToTheStockBeforeItGoesOut) {
    sells(1, {goods(kPill, 1), goods(kFlyShoesItem, 1, 2, 4)});
    open(1);
    // The minus sign is dropped, so "-5" buys 5. Text without digits and zero become 1, and 9999
    // is cut to 999.
    for (const auto& [typed, num] : {std::pair{"-5", 5}, {"abc", 1}, {"0", 1}, {"9999", 999}}) {
        type("inputText", typed);
        tap("btnBuy");
        EXPECT_EQ(sent<proto::P12103>().num, num) << typed;
    }
    tap("giftlistView/1/ImageBG");
    // 1000 gold would pay for 50 at a price of 1, so it is the stock of 4 that cuts the count.
    type("inputText", "50");
    tap("btnBuy");
    EXPECT_EQ(sent<proto::P12103>().num, 4);
}

TEST_F(ShopWindow, PurchasesAreRefusedForStockCurrencyAndTime) {
    ShopGoodsEntry late = goods(kStone, 1);
    // The end time is set together with item_type 3, as for the timed row in the badge test.
    late.item_type = 3;
    late.time = 1;  // long past
    sells(kPointShop, {goods(kPill, 100), goods(kFlyShoesItem, 1, 1, 0), late});
    open(kPointShop);
    // One costs 100 and 50 lilian are held, so the first row fails on currency.
    tap("btnBuy");
    EXPECT_THAT(takeNotices(), ElementsAre("历练不足，参与日常历练可获得"));
    EXPECT_EQ(find<engine::Text>("roleHave").getTextColor(), kCostShortRed);
    // This row costs 1 and is affordable and unlimited, so the expired time is the one reason left
    // to refuse it.
    tap("giftlistView/2/ImageBG");
    tap("btnBuy");
    EXPECT_THAT(takeNotices(), ElementsAre(config::lang[ShopTexts::kOfferOver]));
    EXPECT_FALSE(hasSent<proto::P12103>());
    // The second row has a limit and none left, and its mark shows without a purchase being tried.
    EXPECT_TRUE(isShown("giftlistView/1/sell"));
}

TEST_F(ShopWindow, RowsShowStockBadgesAndTheirOwnRedDots) {
    ShopGoodsEntry timed = goods(kPill, 10, 2, 5);
    timed.item_type = 3;
    timed.time = uint32_t(sys::Time::instance->getServerTime() + 86400);
    // The three rows cover limits 2, 1 and 0: the first two read different captions before the 5,
    // and the unlimited row shows no stock.
    sells(1, {timed, goods(kFlyShoesItem, 10, 1, 5), goods(kStone, 10)});
    sells(kPointShop, {goods(kStone, 10, 1, 1)});  // lit from 200 lilian
    open(1);
    EXPECT_EQ(textOf("giftlistView/0/remainNumber"), config::lang[ShopTexts::kLeft] + "5");
    EXPECT_EQ(textOf("giftlistView/1/remainNumber"), config::lang[ShopTexts::kLeftOnce] + "5");
    EXPECT_FALSE(isShown("giftlistView/2/remainNumber"));
    EXPECT_TRUE(isShown("giftlistView/0/imageSell"));
    EXPECT_FALSE(isShown("giftlistView/2/imageSell"));
    EXPECT_TRUE(isShown("ramainDes"));
    shot("badges");

    // The tab is looked up while 50 lilian are held, below the 200 that lights it. The same node
    // is checked again after the change, so the dot must appear on the open window.
    const engine::Node& pointTab = *findNode("tablistView/1");
    EXPECT_FALSE(util::Tools::hasRedPoint(pointTab));
    setAttr("assets_lilian", 200);
    settle();
    EXPECT_TRUE(util::Tools::hasRedPoint(pointTab));
    tap("tablistView/1/tab_n");
    // The dot hangs on the row itself, which is the parent of its ImageBG.
    EXPECT_TRUE(util::Tools::hasRedPoint(*findNode("giftlistView/0/ImageBG")->getParent()));
}

TEST_F(ShopWindow, StockChangesRedrawRowsAndKeepTheCount) {
    sells(1, {goods(kPill, 1, 2, 5), goods(kFlyShoesItem, 1)});
    open(1);
    press("addButton", 2);
    // The chosen row sells out, but a change of stock redraws it without choosing again, so the
    // count of 3 stays.
    receive(proto::U12102{1, kPill, 0});
    settle();
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(isShown("giftlistView/0/sell"));

    // A whole new list starts over: its first row is chosen and the count returns to 1.
    sells(1, {goods(kFlyShoesItem, 7)});
    settle();
    EXPECT_EQ(textOf("desname"), "飞行靴");
    EXPECT_EQ(count(), 1);
    press("addButton");
    // 999 gold still pays for two at 7 each; the count goes back to 1 because the holding changed,
    // not because it is short.
    setAttr("assets_gold", 999);
    settle();
    EXPECT_EQ(count(), 1);
}

}  // namespace
}  // namespace game
