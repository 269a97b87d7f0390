/*
 * Covers the tab with the player's own listings and the function entry that opens the market
 * window. The fixture opens the tab at once, and the tests hand in lists whose expiry is counted
 * from the current server time. Rows are then addressed by position, with the latest expiry at the
 * top. Moving the clock with advance drives both the time left and the rest of the shout button,
 * so the order of receiving, tapping and advancing matters in these tests.
 */
#include "data/cfg/Lang.h"
#include "data/proto/proto_113.h"
#include "engine/ui/Button.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "game/sellMarket/SellMarketTexts.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

constexpr uint32_t kMarketListingsRune = 7010201;

class MarketListings : public support::InGame {
protected:
    // What was sent is not cleared here, so the request made by opening the tab is still there to
    // be counted.
    void SetUp() override {
        boot();
        enterWorld();
        SellMarketCtrl::instance->openView(SellMarketCtrl::kListingsTab);
        settle();
    }

    // The expiry is counted from the server time at the moment of the call, so a listing built
    // before an advance has correspondingly less time left afterwards. Five pieces at 20 make a
    // total of 100.
    static proto::MarketListing own(uint32_t index, int64_t secondsLeft) {
        const int64_t now = sys::Time::instance->getServerTime();
        return {.rid = Int64{3, 77},
                .index = index,
                .end_ts = static_cast<uint32_t>(now + secondsLeft),
                .price = 20,
                .base_id = kMarketListingsRune,
                .quantity = 5};
    }
    // Looks the button up anew at each call, so no reference is held to a row that a new list may
    // have rebuilt.
    engine::Button& shoutOf(int row) { return find<engine::Button>(fmt::format("ItemlistView/{}/btnNotice", row)); }
};

TEST_F(MarketListings, TheTabAsksForTheListAndShowsTheLatestExpiryFirstWithItsTimeLeft) {
    EXPECT_EQ(countSent<proto::P11302>(), 1);
    // 90,000 seconds are 86,400 + 3,600, which is one day and one hour. 3,661 seconds are one
    // hour, one minute and one second. Units that are zero are still written out below a larger
    // one.
    receive(proto::U11303{{own(1, 90'000), own(2, 3'661)}});
    EXPECT_EQ(textOf("ItemlistView/0/textRemain"), config::lang.format(SellMarketTexts::kTimeLeft, "1天1时0分0秒"));
    EXPECT_EQ(textOf("ItemlistView/1/textRemain"), config::lang.format(SellMarketTexts::kTimeLeft, "1时1分1秒"));
    EXPECT_EQ(textOf("ItemlistView/1/Text_2_1"), config::lang.format(SellMarketTexts::kTotal, 100));
    shot("listings");
    advance(1);
    EXPECT_EQ(textOf("ItemlistView/1/textRemain"), config::lang.format(SellMarketTexts::kTimeLeft, "1时1分0秒"));

    // The tab asks again each time that it is chosen.
    tap("tab_3");
    EXPECT_EQ(countSent<proto::P11302>(), 2);
}

TEST_F(MarketListings, AShoutRestsFiveMinutesAcrossReopeningAndAnExpiredListingRelistsAtOnce) {
    // Listing 4 has an hour left and takes row 0. Listing 5 has two seconds and runs out during
    // the test.
    receive(proto::U11303{{own(4, 3'600), own(5, 2)}});
    const std::string shout = config::lang[SellMarketTexts::kShout];
    tap("ItemlistView/0/btnNotice");
    // Taken right after the tap, so that the remaining rest can be worked out later from the
    // server's clock.
    const int64_t shoutedAt = sys::Time::instance->getServerTime();
    EXPECT_EQ(sent<proto::P11307>().index, 4u);
    EXPECT_EQ(shoutOf(0).getTitleText(), shout + "300");
    EXPECT_FALSE(shoutOf(0).isEnabled());
    EXPECT_TRUE(shoutOf(1).isEnabled()) << "each listing rests on its own";

    // The second listing runs out: it offers relisting, which asks nothing.
    advance(3);
    EXPECT_EQ(textOf("ItemlistView/1/textRemain"), config::lang[SellMarketTexts::kExpired]);
    EXPECT_EQ(shoutOf(1).getTitleText(), config::lang[SellMarketTexts::kRelist]);
    tap("ItemlistView/1/btnNotice");
    EXPECT_EQ(sent<proto::P11306>().index, 5u);

    tap("btnClose");
    settle();
    // Together with the three seconds above this makes 100 since the shout, all but three of them
    // with the window closed.
    advance(97);
    SellMarketCtrl::instance->openView(SellMarketCtrl::kListingsTab);
    settle();
    receive(proto::U11303{{own(4, 3'500)}});
    // About a hundred seconds on; settling takes some frames of its own.
    const int64_t rest = 300 - (sys::Time::instance->getServerTime() - shoutedAt);
    EXPECT_NEAR(rest, 200, 1);
    EXPECT_EQ(shoutOf(0).getTitleText(), shout + std::to_string(rest));
    // Brings the time since the shout to 300 whole seconds. The title then reads 0 but the button
    // is still disabled, and one more second frees it.
    advance(static_cast<double>(rest) + 0.5);
    EXPECT_EQ(shoutOf(0).getTitleText(), shout + "0");
    EXPECT_FALSE(shoutOf(0).isEnabled()) << "usable only after more than five minutes";
    advance(1);
    EXPECT_TRUE(shoutOf(0).isEnabled());
    EXPECT_EQ(shoutOf(0).getTitleText(), shout);

    tap("ItemlistView/0/btnOutSell");
    settle();
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang[SellMarketTexts::kConfirmWithdraw]);
    // The withdrawal waits for the confirmation, as a purchase does.
    EXPECT_FALSE(peer().hasSent<proto::P11305>());
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P11305>().index, 4u);
}

TEST_F(MarketListings, ListingsWhoseIndexesAreFarApartRestApart) {
    // Ten times either index is the same number in 32 bits.
    constexpr uint32_t kFarIndex = 4 + (1u << 31);
    // Index 4 and index 2147483652 multiplied by ten both leave 40 in 32 bits, so a key worked out
    // that way would let one listing's shout block the other. The differing expiries fix the rows:
    // index 4 on top, the far one below.
    const proto::U11303 list{{own(4, 3'600), own(kFarIndex, 3'500)}};
    receive(list);
    tap("ItemlistView/0/btnNotice");
    // Receiving the same list again refills the rows, so the rest has to be found by listing and
    // not merely left over on the old button.
    receive(list);
    EXPECT_FALSE(shoutOf(0).isEnabled());
    EXPECT_TRUE(shoutOf(1).isEnabled());
    tap("ItemlistView/1/btnNotice");
    EXPECT_EQ(sent<proto::P11307>().index, kFarIndex);
}

TEST_F(MarketListings, TheFunctionEntryOpensTheTabThatItNamesAndAnOpenWindowStaysAsItIs) {
    // The fixture has already opened the window and asked for the listings, so both are undone
    // before the entry is tried.
    tap("btnClose");
    settle();
    peer().clearSent();
    FuncOpenConfig::open("fun_open_market");
    settle();
    // Without a value the entry opens the buy tab, which shows in the request for category 101.
    EXPECT_EQ(sent<proto::P11300>().type, 101);
    EXPECT_FALSE(hasSent<proto::P11302>());
    // The value 3 names the listings tab. With the window open on the buy tab it changes nothing,
    // and after closing the same call opens that tab.
    FuncOpenConfig::open("fun_open_market", Value(3));
    settle();
    EXPECT_FALSE(hasSent<proto::P11302>()) << "the open window keeps its tab";

    tap("btnClose");
    settle();
    FuncOpenConfig::open("fun_open_market", Value(3));
    settle();
    EXPECT_EQ(countSent<proto::P11302>(), 1);
    EXPECT_FALSE(findNode("flushButton")) << "only the chosen tab is built";
}

}  // namespace
}  // namespace game
