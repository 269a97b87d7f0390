/*
 * Plays the buying side of the market through the real window, with a fake peer in place of the
 * server. A test opens the window with openView or with a market link, hands in listings with
 * receive, and reads labels by node path and requests from the peer. The listing and
 * categoriesAsked helpers build the replies and collect the category requests. Requests pile up in
 * the peer until clearSent, so a check that nothing was sent counts from the last clearing. The
 * sorting, total price and link parsing functions are also called directly, without a window.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/NoticeData.h"
#include "data/proto/proto_113.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "game/base/Notices.h"
#include "game/chat/ChatCtrl.h"
#include "game/notice/NoticeStrDecode.h"
#include "game/sellMarket/BuyMarketView.h"
#include "game/sellMarket/SellBgView.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sellMarket/SellMarketTexts.h"
#include "support/Finger.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr uint32_t kRune = 7010201;     // colour 4
constexpr uint32_t kSaddle = 8210101;   // colour 2, stage 1
constexpr uint32_t kUnknown = 9999999;  // not in the item table
// High half 3 and low half 77, which the links spell as one decimal number: 3 * 4294967296 + 77 =
// 12884901965.
const Int64 kSeller{3, 77};

// The index tells listings of the same seller apart, so lists of several rows must pass their own.
// The end time is fixed and far ahead.
proto::MarketListing listing(uint32_t baseId, uint16_t quantity, uint32_t price, uint32_t index = 1) {
    return {.rid = kSeller,
            .index = index,
            .end_ts = 2'000'000'000,
            .price = price,
            .base_id = baseId,
            .quantity = quantity};
}

std::vector<uint32_t> indexesOf(const MarketList& list) {
    std::vector<uint32_t> indexes;
    for (const proto::MarketListing& each : list) indexes.push_back(each.index);
    return indexes;
}

class MarketBuy : public support::InGame {
protected:
    // The 99 gold is one short of the 100 that the purchase test needs. Entering the world may
    // send requests of its own, so they are dropped before a test looks at what went out.
    void SetUp() override {
        boot();
        enterWorld({{"assets_gold", 99}});
        peer().clearSent();
    }

    // The types come in the order of sending, with repeats kept, since the tests check how often a
    // category is asked for as well as which one.
    std::vector<uint16_t> categoriesAsked() {
        std::vector<uint16_t> types;
        for (const proto::P11300& asked : peer().allSent<proto::P11300>()) types.push_back(asked.type);
        return types;
    }
};

TEST_F(MarketBuy, ListingsSortByColourStageCountAndPriceAddedTogether) {
    // The weights are added: 150 pieces of a lower stage outweigh one piece of the next stage.
    EXPECT_GT(marketOrderKey(listing(kSaddle, 150, 1)), marketOrderKey(listing(kSaddle, 1, 1)) + 10'000);
    // The list is given out of order on purpose. The rune comes first by its colour, the two
    // saddles differ by price alone with the dearer one ahead, and the unknown item goes last
    // although it has 99 pieces.
    MarketList list{listing(kSaddle, 1, 10, 1), listing(kUnknown, 99, 9, 2), listing(kSaddle, 1, 20, 3),
                    listing(kRune, 1, 1, 4)};
    sortMarketList(list);
    EXPECT_THAT(indexesOf(list), ElementsAre(4, 3, 1, 2));
    // The product is 262,140,000,000,000, far beyond 32 bits, so the total must be widened before
    // it is multiplied.
    EXPECT_EQ(totalPrice(listing(kRune, 65535, 4'000'000'000)), int64_t{65535} * 4'000'000'000);
}

TEST_F(MarketBuy, MarketLinksAreReadStrictly) {
    // The second value is the category expected, or nothing where the link is refused. The seller
    // and the index must be plain whole numbers and the field count must fit. The category is
    // lenient: missing, unknown or unreadable, it falls back to 101, so "2a" is not read as 2.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"handle,handle_market,12884901965,7,203", 203},
        {"handle,handle_market,12884901965,7", 101},
        {"handle,handle_market,12884901965,7,999", 101},
        {"handle,handle_market,12884901965,7,2a", 101},
        {"handle,handle_market,abc,7,203", std::nullopt},
        {"handle,handle_market,12884901965,-7,203", std::nullopt},
        {"handle,handle_market,12884901965,2.5,203", std::nullopt},
        {"handle,handle_market,12884901965,,203", std::nullopt},
        {"handle,handle_escort,12884901965,7,203", std::nullopt},
        {"handle,handle_market,12884901965,7,203,1", std::nullopt},
    };
    for (const auto& [url, category] : cases) {
        const std::optional<MarketLink> link = MarketLink::parse(url);
        // This has to stop the test on a mismatch, because the lines below read both optionals.
        ASSERT_EQ(link.has_value(), category.has_value()) << url;
        if (!link) continue;
        EXPECT_EQ(link->category, *category) << url;
        EXPECT_EQ(link->index, 7u);
        EXPECT_EQ(link->rid, kSeller);
    }
}

TEST_F(MarketBuy, TheBuyTabShowsTheListAndBuysAfterTheGoldCheckAndAConfirmation) {
    SellMarketCtrl::instance->openView();
    settle();
    // The window asks for the first category, and so does the tree's first selection.
    EXPECT_THAT(categoriesAsked(), ElementsAre(101, 101));
    EXPECT_EQ(SellMarketCtrl::instance->getTempBtnList().size(), 7u);
    EXPECT_EQ(textOf("number_1"), "99");

    // The rune keeps row 0 because its colour outranks the saddle's. Its row shows 20 for one
    // piece and 5 * 20 = 100 for the whole listing.
    receive(proto::U11301{.type = 101, .items = {listing(kRune, 5, 20, 1), listing(kSaddle, 1, 30, 2)}});
    EXPECT_EQ(textOf("ItemlistView/0/Text_2_0"), config::lang.format(SellMarketTexts::kUnitPrice, 20));
    EXPECT_EQ(textOf("ItemlistView/0/Text_2_1"), config::lang.format(SellMarketTexts::kTotal, 100));
    shot("buy");

    // With 99 gold against a total of 100 the gold check fails, so the recharge offer appears in
    // place of the purchase question.
    tap("ItemlistView/0/buyBtn");
    settle();
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang[289]);
    tap("DiscardPanelUI/closeButton");
    settle();
    EXPECT_FALSE(hasSent<proto::P11308>());

    // The gold label follows the attribute while the window is open, and 100 is exactly enough to
    // pass the check.
    setAttr("assets_gold", 100);
    EXPECT_EQ(textOf("number_1"), "100");
    tap("ItemlistView/0/buyBtn");
    settle();
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"),
              config::lang.format(SellMarketTexts::kConfirmBuy, 100, "贪狼符文", 5));
    // The purchase names the listing by seller and index, which is why both are checked. Nothing
    // has been bought before this tap.
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P11308>().rid, kSeller);
    EXPECT_EQ(sent<proto::P11308>().index, 1u);

    // A reply of another type is shown all the same, and an empty one shows the empty hint.
    receive(proto::U11301{.type = 7, .items = {}});
    EXPECT_FALSE(findNode("ItemlistView/0"));
}

TEST_F(MarketBuy, AListOfTheShownCategoryKeepsThePlayersPlaceAndAnotherStartsAtTheTop) {
    // As after a purchase: the server sends the category again, without the listing bought.
    const auto listings = [](uint32_t count) {
        MarketList list;
        // Everything but the price is equal and the dearer listing sorts first, so index 12 lands
        // in row 0 and index 1 at the bottom.
        for (uint32_t index = 1; index <= count; ++index) list.push_back(listing(kRune, 1, index, index));
        return list;
    };
    SellMarketCtrl::instance->openView();
    settle();
    receive(proto::U11301{.type = 101, .items = listings(12)});
    // The reference is held across the later replies, so the same list view has to be refilled and
    // not replaced.
    auto& list = find<engine::ListView>("ItemlistView");
    list.jumpToItem(3, {0.5F, 1}, {0.5F, 1});
    settle();
    const float place = list.getScrollOffset().y;
    // A list resting at the top would pass the comparison below without proving anything, so the
    // test stops here if the jump did not move it.
    ASSERT_GT(place, 0);

    // The top row, index 12, is gone. The scroll offset is what stays the same, so the rows below
    // it move up by one place.
    receive(proto::U11301{.type = 101, .items = listings(11)});
    settle();
    EXPECT_FLOAT_EQ(list.getScrollOffset().y, place);
    EXPECT_TRUE(isShown("ItemlistView/4/buyBtn"));
    shot("place-kept-after-a-purchase");

    // Picks another category through the tree's own handler. The reply of type 201 then counts as
    // a new list and starts at the top, though it is as long as the first one.
    SellMarketCtrl::instance->shown<SellBgView>()->getBuyMarketView()->btnTreeClick(2, 1);
    receive(proto::U11301{.type = 201, .items = listings(12)});
    settle();
    EXPECT_FLOAT_EQ(list.getScrollOffset().y, 0);
}

TEST_F(MarketBuy, RefreshRestsAMinuteFromItsPressAcrossReopening) {
    SellMarketCtrl::instance->openView();
    settle();
    // The press sends the request for the shown category at once, and the button is still enabled
    // directly afterwards. The rest shows once time has moved on.
    tap("flushButton");
    EXPECT_EQ(categoriesAsked().back(), 101);
    EXPECT_TRUE(find<engine::Button>("flushButton").isEnabled());
    advance(1);
    receive(proto::U11301{.type = 101, .items = {listing(kRune, 1, 2)}});
    // One second after the press 60 - 1 = 59 are left. The count runs from the press and not from
    // the reply that has just come in.
    EXPECT_EQ(find<engine::Button>("flushButton").getTitleText(), config::lang[SellMarketTexts::kRefresh] + "59");
    EXPECT_FALSE(find<engine::Button>("flushButton").isEnabled());

    tap("btnClose");
    settle();
    advance(20);
    SellMarketCtrl::instance->openView();
    settle();
    // The count went on while the window was closed: 59 - 20 = 39. The moment of the press must
    // therefore outlive the view.
    EXPECT_EQ(find<engine::Button>("flushButton").getTitleText(), config::lang[SellMarketTexts::kRefresh] + "39");
    advance(40);
    EXPECT_TRUE(find<engine::Button>("flushButton").isEnabled());
    EXPECT_EQ(find<engine::Button>("flushButton").getTitleText(), config::lang[SellMarketTexts::kRefresh]);
}

TEST_F(MarketBuy, AShoutNoticeCarriesTheLinkThatOpensTheMarket) {
    // The values follow the notice's own text and fill its places in order. The handle entry with
    // 3 becomes the handle_market link, and the last three values become its seller, index and
    // category.
    const std::string shout = config::NoticeData.DATA1.at(52).contens +
                              "{str,青丘}{str,贪狼符文}{num,5}{handle,3}{str,12884901965}{num,7}{num,203}";
    const DecodedNotice decoded = NoticeStrDecode::strDecode(shout);
    EXPECT_TRUE(decoded.hasUrl);
    EXPECT_THAT(decoded.markup, testing::HasSubstr("url=handle,handle_market,12884901965,7,203>"));
}

TEST_F(MarketBuy, APopUpsLinksReachTheMarketAndTheShownItem) {
    const std::pair<std::string, std::string> links[] = {
        {config::NoticeData.DATA1.at(52).contens +
             "{str,青丘}{str,贪狼符文}{num,5}{handle,3}{str,12884901965}{num,7}{num,203}",
         "handle,handle_market,12884901965,7,203"},
        {"{item_show,5,10001}", "item_show,5"},
    };
    // Both messages use a node called body, so the windows opened by the first tap are closed
    // before the next message is shown. The link's place is given in the text's own space and is
    // converted before the tap.
    for (const auto& [message, url] : links) {
        showMessage(message);
        settle();
        const auto& body = find<engine::RichText>("body");
        support::tapAt(body.convertToWorldSpace(body.findLink(url).value()));
        closeOpenedWindows();
        settle();
    }
    // These requests are the proof that the links led somewhere: the market link asks for listing
    // 7, and the item link asks for the item with sn 5, the number behind item_show.
    EXPECT_EQ(sent<proto::P11309>().index, 7u);
    EXPECT_EQ(sent<proto::P16016>().sn, 5u);
}

TEST_F(MarketBuy, AMarketLinkAsksForItsListingAndSelectsItsCategory) {
    SellMarketCtrl::instance->openMarketLink("handle,handle_market,12884901965,7,203");
    settle();
    EXPECT_EQ(sent<proto::P11309>().rid, kSeller);
    EXPECT_EQ(sent<proto::P11309>().index, 7u);
    // The category is asked for once here, whereas opening the window without a link asks twice
    // for 101.
    EXPECT_THAT(categoriesAsked(), ElementsAre(203));
    // The reply to the link holds the one listing asked for, and the list then shows that row
    // alone.
    receive(proto::U11310{{listing(kSaddle, 1, 30, 7)}});
    EXPECT_TRUE(findNode("ItemlistView/0"));
    EXPECT_FALSE(findNode("ItemlistView/1"));

    // An open window ignores a link; a malformed link is dropped.
    peer().clearSent();
    // This link is well formed, so it is the open window that stops it. The next one meets a
    // closed window and is stopped by its seller "x". The checks at the end cover both.
    SellMarketCtrl::instance->openMarketLink("handle,handle_market,12884901965,8,301");
    tap("btnClose");
    settle();
    SellMarketCtrl::instance->openMarketLink("handle,handle_market,x,8,301");
    settle();
    EXPECT_FALSE(hasSent<proto::P11309>());
    EXPECT_FALSE(hasSent<proto::P11300>());
}

TEST_F(MarketBuy, AMarketLinkInChatIsReadAsStrictlyAsOneInANotice) {
    // A category that the market lacks opens the first one.
    ChatCtrl::instance->decodeChatUrl("handle,handle_market,12884901965,7,999");
    settle();
    EXPECT_EQ(sent<proto::P11309>().index, 7u);
    EXPECT_THAT(categoriesAsked(), ElementsAre(101));
    // The window must be closed before the malformed links are tried, because an open one ignores
    // links anyway and would hide a reader that is too lenient.
    tap("btnClose");
    settle();

    peer().clearSent();
    for (const std::string_view url : {"handle,handle_market,12884901965,-7,203", "handle,handle_market,x,7,203"}) {
        ChatCtrl::instance->decodeChatUrl(url);
        settle();
        EXPECT_FALSE(hasSent<proto::P11309>()) << url;
    }
}

}  // namespace
}  // namespace game
