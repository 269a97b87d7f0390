/*
 * Plays the charge pages of the event hall from the server's messages through to texts, buttons
 * and requests. `run` announces the events and puts them in a group; a test then sends the rows
 * and the player's record, and opens the hall on that group. A touch on a claim button is judged
 * by the P30805 it sends, and `claimed` plays the server's confirmation. Rows are addressed by
 * their place in the sorted list, so a row number is not a lib number.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "data/proto/proto_308.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/CommonTexts.h"
#include "game/operateActivity/ChargePageTexts.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr uint32_t kDay = 86400;
constexpr uint32_t kTimedBags = 100900;
constexpr uint32_t kTotalCharge = 101000;
constexpr uint32_t kDailyRecharge = 101100;
constexpr uint32_t kPoints = 101500;
constexpr uint32_t kRechargeGift = 102100;
constexpr uint32_t kConsumeGift = 102200;

constexpr uint32_t lib(uint32_t event, uint32_t n) {
    // The largest event here gives 1022000000 plus `n`, which fits in 32 bits. `n` below 10000
    // keeps the libs of different events apart.
    return event * 10000 + n;
}

// The meaning of `type` and `value` changes with the page. Daily recharge takes them as day and
// amount, points as price and number of claims, and total charge reads its target from `value`.
// The gift pages take the number of claims a day from `type`, the amount per claim from `value`
// and their items from `desc`.
proto::ActRow chargePagesRow(uint32_t event, uint32_t n, std::string type, std::string value, std::string desc = {}) {
    return {.lib_id = lib(event, n),
            .type = std::move(type),
            .value = std::move(value),
            .gain = {{3010002, 1, 10}, {4000001, 1, 5}, {20, 1, 5000}, {3010003, 1, 2}, {4000002, 1, 1}},
            .desc = std::move(desc)};
}

/// A bag whose lib ends in `n`, bought at most `limit` times for `price` gold.
proto::TimedBagRow bag(uint32_t n, int limit, uint32_t price) {
    proto::TimedBagRow bag;
    bag.lib_id = lib(kTimedBags, n);
    bag.type = "1";
    // A limit of 0 stands for no limit, and such a row shows no count of purchases left.
    bag.value = std::to_string(limit);
    bag.loss = {{1, 0, price}};
    // Six items are more than a row shows, so the test can check that the display ends at the
    // fourth.
    bag.gain = {{3010002, 1, 10}, {4000001, 1, 5}, {20, 1, 5000}, {3010003, 1, 2}, {4000002, 1, 1}, {3400002, 1, 3}};
    bag.desc = fmt::format("礼包{}", n);
    bag.sale_img = static_cast<uint16_t>(n % 4 + 1);
    bag.before_price = {{1, 0, price * 3}};
    return bag;
}

class ChargePages : public support::InGame {
protected:
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    static OperateActivityCtrl& ctrl() { return *OperateActivityCtrl::instance; }

    /// Lists the events from yesterday to three days on, as `group` shows them, with the picture or showcase given.
    void run(std::initializer_list<uint32_t> events, uint8_t group, std::string res = "3", std::string res2 = {}) {
        proto::U30802 list{.type = proto::P30801::kOperated};
        // The span takes in the present moment, so the events count as running.
        for (const uint32_t event : events) list.list.push_back({event, now() - kDay, now() + 3 * kDay});
        receive(list);
        for (const uint32_t event : events) {
            // The details follow the list, one message for each event, and all of them share the
            // same group and pictures.
            receive(proto::U30891{
                .act_id = event, .group = group, .name = "活动", .res_id = res, .res_id2 = res2, .lang = 3601});
        }
    }
    void data(const proto::U30804& record) { receive(record); }
    // Confirms a claim of one lib without sending a new record, so a page has to update from this
    // alone.
    void claimed(uint32_t event, uint32_t n) { receive(proto::U30806{.id = event, .lib = lib(event, n)}); }
    void openHall(uint8_t group) {
        // The page must have been built before its nodes are looked up, hence the settling.
        ctrl().openView(group);
        settle();
    }

    /// The rows of the page's list, top first, by a text of theirs.
    std::vector<std::string> rows(std::string_view text) {
        std::vector<std::string> shown;
        // Rows are numbered from 0 without gaps, and the first number that has no node ends the
        // list.
        for (int i = 0; findNode(fmt::format("OperateActivityHall/listView/{}", i)); ++i)
            shown.push_back(textOf(fmt::format("OperateActivityHall/listView/{}/{}", i, text)));
        return shown;
    }
    std::string part(int row, std::string_view name) {
        return fmt::format("OperateActivityHall/listView/{}/{}", row, name);
    }
    bool hasDot(int row) { return util::Tools::hasRedPoint(find(part(row, "getChargeBtn"))); }
    bool enabled(std::string_view path) { return find<engine::Button>(path).isEnabled(); }
    engine::Color colourOf(std::string_view path) { return find<engine::Text>(path).getTextColor(); }
};

TEST_F(ChargePages, GiftBagsGoBuyableFirstAndSoldOutLastAndABuyChecksTheGoldThenAsksOncePerDay) {
    // The 100 gold set here divides the bags: prices of 50 and 60 are within it, 500 and 900 are
    // not.
    setAttr("assets_gold", 100);
    run({kTimedBags}, 9);
    // 01 sold out, 02 and 05 too dear, 03 and 04 within the gold.
    receive(proto::U30855{.act_id = kTimedBags,
                          .libs = {bag(1, 1, 10), bag(2, 0, 500), bag(3, 1, 50), bag(4, 0, 60), bag(5, 3, 900)}});
    // Bag 1 costs only 10, but its one purchase is used up, so it counts as sold out and not as
    // buyable.
    receive(proto::U30824{.id = kTimedBags, .his = {{.lib = lib(kTimedBags, 1), .count = 1}}});
    openHall(9);
    EXPECT_THAT(rows("Text_2"), ElementsAre("礼包3", "礼包4", "礼包2", "礼包5", "礼包1"));
    EXPECT_EQ(textOf(part(0, "Text_1")), "原价：150元宝");
    EXPECT_EQ(textOf(part(0, "Text_23")), "现价：50元宝");
    // Row 3 shows bag 5, which allows three purchases and has no entry in the record.
    EXPECT_EQ(textOf(part(3, "Text_6")), "剩余次数：3/3") << "no purchase known yet";
    EXPECT_FALSE(isShown(part(2, "Text_6"))) << "no limit";
    EXPECT_TRUE(isShown(part(4, "gotImg")));
    EXPECT_FALSE(isShown(part(4, "getChargeBtn")));
    EXPECT_FALSE(isShown(part(4, "Text_6")));
    EXPECT_FALSE(isShown(part(0, "item_5"))) << "four items of six";
    EXPECT_TRUE(isShown(part(0, "item_4")));
    shot("bags");

    // The dear bag keeps its button, and the gold check runs on the touch.
    ASSERT_TRUE(enabled(part(2, "getChargeBtn")));
    // Row 2 shows bag 2 at 500 gold. The touch must end in the shortage message, with no request
    // sent.
    tap(part(2, "getChargeBtn"));
    EXPECT_THAT(screenText(), HasSubstr(config::lang[CommonTexts::kGoldIsShort]));
    EXPECT_FALSE(hasSent<proto::P30805>());
    tap("cancelButton");

    tap(part(0, "getChargeBtn"));
    EXPECT_THAT(screenText(), HasSubstr("是否花费50元宝购买该礼包？"));
    // Ticking the box before confirming is what silences the question for the next purchase.
    tap("CheckBox");
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P30805>().lib, lib(kTimedBags, 3));
    peer().clearSent();
    // Nothing has been confirmed yet, so the order is unchanged and row 1 is still bag 4. The
    // silence holds for this other bag too.
    tap(part(1, "getChargeBtn"));
    EXPECT_FALSE(isOpen("DiscardPanelUI")) << "silenced for the day";
    EXPECT_EQ(sent<proto::P30805>().lib, lib(kTimedBags, 4));

    // The last bag allowed goes to the end with its stamp.
    claimed(kTimedBags, 3);
    // Bag 3 allowed a single purchase, so it joins the sold-out ones, where 1 goes before 3 by
    // lib.
    EXPECT_THAT(rows("Text_2"), ElementsAre("礼包4", "礼包2", "礼包5", "礼包1", "礼包3"));
    EXPECT_TRUE(isShown(part(4, "gotImg")));
}

TEST_F(ChargePages, AGiftTouchClaimsTheFirstClaimableLibAndTheButtonWaitsForTheNextCount) {
    // The page takes its items from this text and not from `gain`, which has five: three are
    // listed here, so the third slot shows and the fourth does not.
    const std::string items = "{{3010002,1,10},{4000001,1,5},{20,1,5000}}";
    run({kRechargeGift}, 2);
    receive(proto::U30851{.act_id = kRechargeGift,
                          .libs = {chargePagesRow(kRechargeGift, 1, "3", "100", items),
                                   chargePagesRow(kRechargeGift, 2, "3", "100", items)}});
    // The `value` of the first entry is the amount charged today. In the second, `type` is the
    // number of claims allowed and `value` the number used, which the page writes as 1/3.
    data({.id = kRechargeGift, .list = {{.value = 250, .day = 1}, {.type = 3, .value = 1, .day = 0}}});
    openHall(2);
    EXPECT_EQ(textOf("Text_1"), "今日已充值：250元宝");
    EXPECT_EQ(textOf("Text_2"), "今日已领取：1/3");
    EXPECT_EQ(textOf("Text_1_0"), "每充值100元宝可领取一次");
    EXPECT_THAT(textOf("timeRuleText"), StartsWith("活动时间："));
    EXPECT_TRUE(isShown("login_item_3"));
    EXPECT_FALSE(isShown("login_item_4"));
    shot("recharge gift");

    tap("getLoginBtn");
    EXPECT_EQ(sent<proto::P30805>().lib, lib(kRechargeGift, 1));
    // The lib leaves the list as soon as the request goes out, before any answer, so a second
    // touch could not claim it again.
    EXPECT_THAT(*ctrl().getModel().getRechargeAwardData(kRechargeGift), ElementsAre(lib(kRechargeGift, 2)));
    EXPECT_FALSE(enabled("getLoginBtn"));
    claimed(kRechargeGift, 1);
    // The confirmation brings the button back, because lib 2 is still waiting to be claimed.
    EXPECT_TRUE(enabled("getLoginBtn"));

    // A touch that finds the list emptied since the button came on sends nothing and leaves the button off.
    ctrl().getModel().getRechargeAwardData(kRechargeGift)->clear();
    peer().clearSent();
    tap("getLoginBtn");
    EXPECT_FALSE(hasSent<proto::P30805>());
    EXPECT_FALSE(enabled("getLoginBtn"));

    // With the day's claims used up the next count leaves it off.
    data({.id = kRechargeGift, .list = {{.value = 250, .day = 1}, {.type = 3, .value = 3, .day = 0}}});
    EXPECT_FALSE(enabled("getLoginBtn"));
    EXPECT_EQ(textOf("Text_2"), "今日已领取：3/3");
}

TEST_F(ChargePages, TheConsumeGiftWritesTheGoldSpent) {
    run({kConsumeGift}, 5);
    receive(proto::U30851{.act_id = kConsumeGift,
                          .libs = {chargePagesRow(kConsumeGift, 1, "5", "500", "{{3400002,1,2}}")}});
    // The same layout as for the recharge gift: 1200 spent, and none of five claims used. One
    // claim needs 500, so the button is on.
    data({.id = kConsumeGift, .list = {{.value = 1200, .day = 1}, {.type = 5, .value = 0, .day = 0}}});
    openHall(5);
    EXPECT_EQ(textOf("Text_1"), "今日已消费：1200元宝");
    EXPECT_EQ(textOf("Text_1_0"), "每消费500元宝可领取一次");
    EXPECT_TRUE(enabled("getLoginBtn"));
}

TEST_F(ChargePages, DailyRechargeRowsGoByLibAndOnlyTheRowsDueShowTodaysAmount) {
    run({kDailyRecharge}, 2, "{1, 2}", "{-270, -300, 85}");
    // The days arrive as 3, 1, 4, 2, so the order checked below has to come from sorting by lib.
    receive(proto::U30851{.act_id = kDailyRecharge,
                          .libs = {chargePagesRow(kDailyRecharge, 3, "3", "100", "第3天"),
                                   chargePagesRow(kDailyRecharge, 1, "1", "100", "第1天"),
                                   chargePagesRow(kDailyRecharge, 4, "4", "200", "第4天"),
                                   chargePagesRow(kDailyRecharge, 2, "2", "100", "第2天")}});
    // 150 gold today, three days counted, the first claimed.
    data({.id = kDailyRecharge, .list = {{.type = 3, .value = 150}}, .his = {{lib(kDailyRecharge, 1)}}});
    openHall(2);
    EXPECT_THAT(rows("Text_18"), ElementsAre("第1天", "第2天", "第3天", "第4天"));
    EXPECT_TRUE(isShown(part(0, "gotImg")));
    EXPECT_FALSE(isShown(part(0, "getChargeBtn")));
    EXPECT_FALSE(isShown(part(0, "Text_10")));
    // Row 1 is day 2: three days are counted and only the first is claimed, so this one can still
    // be collected.
    EXPECT_TRUE(enabled(part(1, "getChargeBtn")));
    EXPECT_TRUE(hasDot(1));
    EXPECT_FALSE(isShown(part(1, "Text_10"))) << "day 2 is not the day due";
    // Day 3's amount is reached, so it is due today; day 4's is not, so it is due tomorrow, day 4.
    EXPECT_EQ(textOf(part(2, "Text_10")), "已充值：150元宝");
    EXPECT_EQ(colourOf(part(2, "Text_10")), util::ColorTools::coveredColor(true));
    EXPECT_TRUE(isShown(part(3, "Text_10")));
    // 150 gold does not cover the 200 that day 4 asks for, so the amount is shown in the colour
    // for a target not met.
    EXPECT_EQ(colourOf(part(3, "Text_10")), util::ColorTools::coveredColor(false));
    EXPECT_FALSE(enabled(part(3, "getChargeBtn")));
    EXPECT_FALSE(hasDot(3));
    shot("daily recharge");
    tap(part(1, "getChargeBtn"));
    EXPECT_EQ(sent<proto::P30805>().lib, lib(kDailyRecharge, 2));
}

TEST_F(ChargePages, TotalChargeRowsGoClaimableByTargetThenAheadByLibThenClaimed) {
    run({kTotalCharge}, 2, "{2, 2005}", "{30, 80, 70}");
    receive(proto::U30851{
        .act_id = kTotalCharge,
        .libs = {chargePagesRow(kTotalCharge, 1, "1", "100", "100"), chargePagesRow(kTotalCharge, 2, "1", "300", "300"),
                 chargePagesRow(kTotalCharge, 3, "1", "200", "200"), chargePagesRow(kTotalCharge, 4, "1", "500", "500"),
                 chargePagesRow(kTotalCharge, 5, "1", "400", "400")}});
    data({.id = kTotalCharge, .list = {{.value = 350}}, .his = {{lib(kTotalCharge, 1)}}});
    openHall(2);
    // With 350 charged, 200 and 300 can be claimed and go by target. 500 stands before 400 because
    // rows still ahead go by lib, 4 before 5, and the claimed 100 comes last.
    EXPECT_THAT(rows("Text_18"), ElementsAre("200", "300", "500", "400", "100"));
    EXPECT_TRUE(isShown("panelModel")) << "the figure in place of the picture";
    EXPECT_FALSE(isShown("adImg"));
    EXPECT_EQ(textOf(part(0, "Text_10")), "(350/200)");
    EXPECT_EQ(colourOf(part(0, "Text_10")), util::ColorTools::coveredColor(true));
    EXPECT_TRUE(enabled(part(0, "getChargeBtn")));
    EXPECT_FALSE(hasDot(0)) << "this page's rows carry none";
    EXPECT_EQ(colourOf(part(2, "Text_10")), util::ColorTools::coveredColor(false));
    EXPECT_FALSE(enabled(part(2, "getChargeBtn")));
    EXPECT_TRUE(isShown(part(4, "gotImg")));
    EXPECT_EQ(textOf(part(4, "Text_10")), "(350/100)");
    shot("total charge");

    tap(part(0, "getChargeBtn"));
    // The top row is lib 3, whose target of 200 is the lowest that can be claimed.
    EXPECT_EQ(sent<proto::P30805>().lib, lib(kTotalCharge, 3));
    claimed(kTotalCharge, 3);
    // Once claimed, the 200 row moves behind the 100 row, as claimed rows go by target too.
    EXPECT_THAT(rows("Text_18"), ElementsAre("300", "500", "400", "100", "200"));
}

TEST_F(ChargePages, PointsRowsWithClaimsLeftComeFirstAndKeepTheirPlacesWhileThePageIsOpen) {
    run({kPoints}, 5);
    receive(proto::U30851{.act_id = kPoints,
                          .libs = {chargePagesRow(kPoints, 1, "100", "3"), chargePagesRow(kPoints, 2, "100", "3"),
                                   chargePagesRow(kPoints, 3, "200", "2"), chargePagesRow(kPoints, 4, "1000", "1")}});
    // Apart from the first entry, which carries the points owned, `type` is the number of times
    // claimed and `day` holds the lib. Lib 4 has no entry and so counts as never claimed.
    const auto pointsData = [&](uint32_t secondTimes) {
        data({.id = kPoints,
              .list = {{.value = 500},
                       {.type = 3, .day = lib(kPoints, 1)},
                       {.type = secondTimes, .day = lib(kPoints, 2)},
                       {.type = 2, .day = lib(kPoints, 3)}}});
    };
    pointsData(1);
    openHall(5);
    // Libs 2 and 4 have claims left and come first. Libs 1 and 3 have used all of theirs, 3 of 3
    // and 2 of 2, and follow, which gives prices of 100, 1000, 100 and 200.
    EXPECT_THAT(rows("Text_jifen"), ElementsAre("所需积分：100", "所需积分：1000", "所需积分：100", "所需积分：200"));
    EXPECT_EQ(textOf("Text_2"), "我的积分：500");
    EXPECT_EQ(textOf(part(0, "Text_num")), "剩余次数：2/3");
    EXPECT_TRUE(enabled(part(0, "getChargeBtn")));
    EXPECT_TRUE(hasDot(0));
    EXPECT_EQ(textOf(part(1, "Text_num")), "剩余次数：1/1") << "never claimed";
    // A claim is left, but 500 points do not pay for 1000. Being affordable decides the button and
    // the dot, not the place in the list.
    EXPECT_FALSE(enabled(part(1, "getChargeBtn")));
    EXPECT_FALSE(hasDot(1));
    EXPECT_TRUE(isShown(part(2, "gotImg")));
    EXPECT_EQ(textOf(part(0, "Text_name")), "强化石");
    shot("points");

    tap(part(0, "getChargeBtn"));
    EXPECT_EQ(sent<proto::P30805>().lib, lib(kPoints, 2));
    claimed(kPoints, 2);
    // The confirmation alone puts the stamp on the row, although the limit of three is not
    // reached; the next record brings the button back with one claim left.
    EXPECT_TRUE(isShown(part(0, "gotImg"))) << "until the next data";
    EXPECT_FALSE(isShown(part(0, "getChargeBtn")));
    pointsData(2);
    EXPECT_EQ(textOf(part(0, "Text_num")), "剩余次数：1/3");
    EXPECT_TRUE(isShown(part(0, "getChargeBtn")));
    pointsData(3);
    // A fresh sort would put the 1000 row on top, as the only one with a claim left, so 100 at the
    // front shows that the order was kept.
    EXPECT_THAT(rows("Text_jifen").front(), "所需积分：100") << "an exhausted row keeps its place";
    EXPECT_TRUE(isShown(part(0, "gotImg")));
}

}  // namespace
}  // namespace game
