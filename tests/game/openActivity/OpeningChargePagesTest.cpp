/*
 * Shows single hall pages on the main screen, without the hall around them, to check the daily
 * special packs and the flash sale offers. A test edits the config, lists the event, sends its
 * record and then calls openPage, which makes the page from the event id and leaves it in the
 * fixture's hands. Taps are checked by the messages they send, and the page turns to its bought
 * look when the server's result or a new record arrives.
 */
#include <gmock/gmock.h>

#include "data/cfg/ActSrvData.h"
#include "data/cfg/ChargeData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_308.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/charge/ChargeCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/openActivity/DailyWelfareView.h"
#include "game/openActivity/FlashScaleActivityView.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpeningPage.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::U30804;
using proto::U30806;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t kDailySpecial = 1300;
constexpr uint32_t kFlashSale = 600;

class OpeningChargePages : public support::InGame {
protected:
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    void list(uint32_t event, uint32_t left = 86400) {
        receive(proto::U30802{.type = 1, .list = {{.id = event, .end_time = now() + left}}});
    }
    // Taken rows are given as full ids, the event id times 10000 plus the row id: 13000002 is row
    // 2 of event 1300.
    void record(uint32_t event, std::vector<uint32_t> taken = {}, uint16_t day = 1) {
        U30804 data{.id = event, .now = day};
        for (const uint32_t lib : taken) data.his.push_back({.lib = lib});
        receive(data);
    }
    /// The event's page as the hall shows it, over the main screen.
    template <class Page>
    Page& openPage(uint32_t event) {
        // A page still held is closed first, so the fixture has one at a time. The page gets its
        // event id before it is parented and shown. The cast to a reference at the end throws if
        // the id makes a page of another type.
        closePage();
        _page = OpeningPages::make(static_cast<int>(event));
        _page->open(static_cast<int>(event));
        _page->setParent(&sys::LayerManager::instance->getLayer(sys::Layer::UI));
        _page->show();
        settle();
        return dynamic_cast<Page&>(*_page);
    }
    void closePage() {
        // The page is moved out of the member before it is closed, so that a call with no page
        // held, as from TearDown after a test has closed its own, does nothing but settle.
        if (engine::Owned<OpeningPage> page = std::move(_page)) page->close();
        settle();
    }
    // The page is closed before the base class takes down the game in whose UI layer it hangs.
    void TearDown() override {
        closePage();
        InGame::TearDown();
    }
    // Reads the held page, so openPage must have run first; the same goes for shows().
    std::string title(std::string_view button) { return _page->button(button).getTitleText(); }
    bool shows(std::string_view name) { return _page->node(name).isVisibleInTree(); }

    engine::Owned<OpeningPage> _page;
};

TEST_F(OpeningChargePages, TheDailySpecialsPriceTheirTiersPayThemAndStampWhatIsTaken) {
    // The second pack names tier 13 for its label, the third a tier of 650 cents.
    auto& rows = config::edit(config::ActSrvData).meiritehui;
    // Rows 0 to 2 are the packs of columns 1 to 3. Amounts are in cents: tier 13's 2800 is
    // labelled 28, and the 650 set below becomes 6.5.
    rows[1].charge_id = 13;
    auto& tiers = config::edit(config::ChargeData).DATA1[ChargeCtrl::chargeFlag()];
    const auto twelve = std::ranges::find(tiers, 12, &config::ChargeTier::index);
    twelve->money = 650;
    rows[2].charge_id = 12;
    // 26 hours make a day and two hours, so the time line below must read 2 hours, 0 minutes and 0
    // seconds.
    list(kDailySpecial, 26 * 3600);
    record(kDailySpecial);
    DailyWelfareView& page = openPage<DailyWelfareView>(kDailySpecial);

    EXPECT_EQ(title("btn1"), config::lang[3012]);
    EXPECT_TRUE(util::Tools::hasRedPoint(page.button("btn1")));
    EXPECT_EQ(title("btn2"), "￥ 28购买");
    EXPECT_EQ(title("btn3"), "￥ 6.5购买");
    EXPECT_FALSE(util::Tools::hasRedPoint(page.button("btn2")));
    EXPECT_FALSE(shows("shouqing1"));
    // Whole days are not shown.
    EXPECT_THAT(page.timeLine(), HasSubstr("2时0分0秒"));
    EXPECT_TRUE(shows("item_2_3"));
    shot("daily-specials");

    // Each paid pack pays the tier that its label prices; the free one is claimed at once.
    tap(page.button("btn2"));
    // The command carries the tier's amount in cents, not its index or the yuan of the label.
    EXPECT_EQ(sent<proto::P10102>().cmd, fmt::format("充值 {} 2800", ChargeCtrl::chargeFlag()));
    tap(page.button("btn3"));
    EXPECT_EQ(sent<proto::P10102>().cmd, fmt::format("充值 {} 650", ChargeCtrl::chargeFlag()));
    tap(page.button("btn1"));
    EXPECT_EQ(sent<proto::P30805>().lib, 13000001);
    EXPECT_FALSE(shows("shouqing1")) << "the server decides";

    receive(U30806{.id = kDailySpecial, .lib = 13000001});
    EXPECT_FALSE(shows("btn1"));
    EXPECT_TRUE(shows("shouqing1"));
    // The result names row 1 alone, so pack 2 still counts as not bought, even though its payment
    // command went out above.
    EXPECT_TRUE(page.checkIsBuy(1));
    EXPECT_FALSE(page.checkIsBuy(2));
    // A paid pack turns to its stamp once the server's data names it.
    record(kDailySpecial, {13000001, 13000002});
    OpenActivityCtrl::instance->getModel().checkDailyWelfareRedPoint();
    EXPECT_TRUE(shows("shouqing2"));
    EXPECT_FALSE(shows("btn2"));
}

TEST_F(OpeningChargePages, ADayWithFewerPacksOrAPackWithoutItsTierHidesThatColumn) {
    auto& rows = config::edit(config::ActSrvData).meiritehui;
    // Day 1 keeps its free pack and a paid one whose tier this edition does not sell.
    std::erase_if(rows, [](const config::DailySpecialRow& row) { return row.day == 1 && row.type == 3; });
    // Column 3 has lost its row, and column 2 keeps a row whose tier 99 is not found, so both must
    // vanish. The free pack in column 1 can still be claimed.
    rows[1].charge_id = 99;
    list(kDailySpecial);
    record(kDailySpecial);
    DailyWelfareView& page = openPage<DailyWelfareView>(kDailySpecial);
    EXPECT_TRUE(shows("column_1"));
    EXPECT_FALSE(shows("column_2"));
    EXPECT_FALSE(shows("column_3"));
    tap(page.button("btn1"));
    EXPECT_EQ(sent<proto::P30805>().lib, 13000001);
}

TEST_F(OpeningChargePages, TheFlashGridFillsLeftToRightFromTheTopAndNeverShrinksBelowTheView) {
    struct Case {
        int rows;
        float height;
    };
    auto& offers = config::edit(config::ActSrvData).flashScale;
    // Copied before the table is cleared, since the offers of each pass are built from it.
    const config::FlashSaleOfferRow model = offers.front();
    // The grid has three columns, and the view is 382 high, which holds two lines. Four offers
    // need two lines and fit; seven need a third, which raises the height to 573; with none the
    // height stays at the view's 382.
    for (const Case& each : {Case{0, 382}, Case{4, 382}, Case{7, 573}}) {
        SCOPED_TRACE(each.rows);
        offers.clear();
        for (int id = 1; id <= each.rows; ++id) {
            config::FlashSaleOfferRow row = model;
            row.id = id;
            row.day = 10 + each.rows;  // a day of its own, whose list is new
            offers.push_back(row);
        }
        list(kFlashSale);
        record(kFlashSale, {}, static_cast<uint16_t>(10 + each.rows));
        FlashScaleActivityView& page = openPage<FlashScaleActivityView>(kFlashSale);
        EXPECT_FLOAT_EQ(page.maxHeight(), each.height);
        ASSERT_EQ(page.items().size(), static_cast<size_t>(each.rows));
        if (each.rows == 7) {
            // Positions count upwards from the bottom. The seventh offer starts the third line, at
            // (0, 0), and the sixth ends the line above it, in the third column at x 516 and y
            // 192.
            const engine::Node& last = *page.items().back()->getRoot();
            EXPECT_EQ(last.getPosition(), engine::Vec2(0, 0));
            EXPECT_EQ(page.items()[5]->getRoot()->getPosition(), engine::Vec2(516, 192));
        }
        closePage();
    }
}

TEST_F(OpeningChargePages, AFlashBuyChecksTheGoldFirstThenAsksAndTheResultDisablesTheRow) {
    list(kFlashSale);
    record(kFlashSale, {6000005});
    // 100 gold lie between the 88 of offer 2 and the 288 of offer 3, so one balance meets both
    // outcomes. Offer 5 comes in already bought.
    setAttr("assets_gold", 100);
    FlashScaleActivityView& page = openPage<FlashScaleActivityView>(kFlashSale);
    ASSERT_EQ(page.items().size(), 5);
    FlashScaleActivityItem& dear = *page.items()[2];  // 288 gold
    EXPECT_EQ(dear.button("buy_btn").getTitleText(), "抢  购");
    EXPECT_EQ(dear.text("now_price_txt").getString(), "288");
    EXPECT_EQ(dear.text("before_price_txt").getString(), "588");
    FlashScaleActivityItem& bought = *page.items()[4];
    EXPECT_EQ(bought.button("buy_btn").getTitleText(), config::lang[3004]);
    EXPECT_FALSE(bought.button("buy_btn").isEnabled());
    shot("flash-sale");

    tap(dear.button("buy_btn"));
    EXPECT_THAT(screenText(), HasSubstr(config::lang[CommonTexts::kGoldIsShort]));
    EXPECT_THAT(screenText(), testing::Not(HasSubstr("抢购该商品")));
    tap("cancelButton");

    FlashScaleActivityItem& cheap = *page.items()[1];  // 88 gold
    tap(cheap.button("buy_btn"));
    EXPECT_THAT(screenText(), HasSubstr("是否花费88元宝抢购该商品？"));
    // The question alone sends nothing, and neither did the tap on the dear offer; the claim goes
    // out on confirming.
    EXPECT_FALSE(hasSent<proto::P30805>());
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P30805>().lib, 6000002);
    EXPECT_TRUE(cheap.button("buy_btn").isEnabled()) << "the server decides";
    receive(U30806{.id = kFlashSale, .lib = 6000002});
    // The item fetched before the purchase is read again here, so the result has to update it in
    // place.
    EXPECT_FALSE(cheap.button("buy_btn").isEnabled());
    EXPECT_EQ(cheap.button("buy_btn").getTitleText(), config::lang[3004]);
}

}  // namespace
}  // namespace game
