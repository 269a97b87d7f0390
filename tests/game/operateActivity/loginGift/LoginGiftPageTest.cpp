/*
 * Plays a login event's page in the hall against scripted server messages and checks its titles,
 * red dots, shown widgets and requests. The event and its rows go in first, then the progress
 * entries, and then the hall opens on the page's group. Tapping a claimable reward sends P30805
 * with the lib of its row, and the button gives way to an image once claimed() plays the server's
 * grant. The recharge reward has a second path: below its amount, a tap leads to another screen
 * and sends nothing.
 */
#include <gmock/gmock.h>

#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/operateActivity/OperateActivityTexts.h"
#include "game/operateActivity/PageScenario.h"
#include "game/operateActivity/loginGift/LoginGiftTexts.h"
#include "game/operateActivity/loginGift/LoginGiftView.h"
#include "util/tools/RedPoint.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr uint32_t kLoginGiftPageEvent = 100100;
constexpr int kLoginGiftPageGroup = 1;
// A lib id is the event id times 10000 plus the row's number: 100100 * 10000 + 1 = 1001000001,
// which still fits into 32 bits.
constexpr uint32_t kLoginLib = kLoginGiftPageEvent * 10000 + 1;
constexpr uint32_t kChargeLib = kLoginGiftPageEvent * 10000 + 2;

class LoginGiftPage : public PageScenario {
protected:
    // Two gains in the login row and one in the recharge row fix which item widgets the second
    // test expects. The recharge row's value of 6 is the amount that the first test approaches
    // from below.
    void runGift() {
        runEvent(
            {.act_id = kLoginGiftPageEvent,
             .group = kLoginGiftPageGroup,
             .name = "登陆有礼",
             .res_id = "3",
             .lang = kPeriodText},
            {.act_id = kLoginGiftPageEvent,
             .libs = {
                 {.lib_id = kLoginLib,
                  .type = "0",
                  .value = "0",
                  .gain = {{.base_id = 2, .quantity = 200}, {.base_id = 4000001, .quantity = 5}}},
                 {.lib_id = kChargeLib, .type = "1", .value = "6", .gain = {{.base_id = 4110101, .quantity = 5}}}}});
    }

    /// The event's data: the progress entries and the rows claimed.
    static void progress(const std::vector<uint32_t>& values, const std::vector<uint32_t>& claimedLibs = {}) {
        proto::U30804 record{.id = kLoginGiftPageEvent, .now = 1};
        // Each value becomes an entry of its own, in the order given. The entries carry no type,
        // so the page has just their values to go by.
        for (const uint32_t value : values) record.list.push_back({.value = value});
        for (const uint32_t lib : claimedLibs) record.his.push_back({.lib = lib});
        data(record);
    }

    engine::Button& chargeButton() { return find<engine::Button>("getChargeBtn"); }
};

TEST_F(LoginGiftPage, TheRechargeRewardLeadsToTheRechargeScreenUntilAnEntryReachesItsAmount) {
    runGift();
    // Neither entry reaches 6 alone, though together they make 8, so a page that added the entries
    // up would fail here.
    progress({3, 5});
    openHall(kLoginGiftPageGroup);
    EXPECT_EQ(chargeButton().getTitleText(), config::lang[LoginGiftTexts::kGoRecharge]);
    EXPECT_FALSE(util::Tools::hasRedPoint(chargeButton()));
    EXPECT_EQ(textOf("chargeText"), config::lang.format(LoginGiftTexts::kChargeNeeded, "6"));
    tap(chargeButton());
    EXPECT_FALSE(hasSent<proto::P30805>());
    // The screen may need several frames to open, so this waits for it instead of checking at
    // once.
    runUntil([] { return isOpen("ChargeUI"); });
    // The hall stays open under it.
    tap("ChargeUI/titleFrameNode/returnButton");
    settle();

    // An entry equal to the amount is enough. The page is already open, so the new data itself
    // must change the title and light the dot.
    progress({3, 6});
    EXPECT_EQ(chargeButton().getTitleText(), config::lang[OperateActivityTexts::kClaimGift]);
    EXPECT_TRUE(util::Tools::hasRedPoint(chargeButton()));
    tap(chargeButton());
    EXPECT_EQ(sent<proto::P30805>().lib, kChargeLib);
    // The page changes nothing until the server grants the claim.
    EXPECT_TRUE(isShown("getChargeBtn"));
    EXPECT_FALSE(isShown("getImg2"));
    claimed(kLoginGiftPageEvent, kChargeLib);
    EXPECT_TRUE(isShown("getImg2"));
    EXPECT_FALSE(isShown("getChargeBtn"));
}

TEST_F(LoginGiftPage, TheLoginRewardShowsItsItemsAndThePeriodAndIsClaimedOnce) {
    runGift();
    // With no progress entry at all the login reward can still be claimed.
    progress({});
    openHall(kLoginGiftPageGroup);
    EXPECT_TRUE(isShown("login_item_1"));
    EXPECT_TRUE(isShown("login_item_2"));
    EXPECT_FALSE(isShown("login_item_3"));
    EXPECT_FALSE(isShown("login_item_4"));
    EXPECT_TRUE(isShown("charge_item_1"));
    EXPECT_FALSE(isShown("charge_item_2"));
    const OperateActivityModel& model = OperateActivityCtrl::instance->model();
    // The expected text is built from the times the model holds, so the test depends on no fixed
    // date.
    EXPECT_EQ(textOf("timeRuleText"), util::Tools::formatPeriod(kPeriodText, model.getActStartTime(kLoginGiftPageEvent),
                                                                model.getActEndTime(kLoginGiftPageEvent)));
    EXPECT_TRUE(util::Tools::hasRedPoint(find("getLoginBtn")));

    tap("getLoginBtn");
    EXPECT_EQ(sent<proto::P30805>().lib, kLoginLib);
    EXPECT_TRUE(isShown("getLoginBtn"));
    claimed(kLoginGiftPageEvent, kLoginLib);
    EXPECT_TRUE(isShown("getImg1"));
    EXPECT_FALSE(isShown("getLoginBtn"));
}

TEST_F(LoginGiftPage, BeforeTheRowsHaveComeNeitherButtonSendsAnything) {
    // The event's data comes with an empty row list, so the page opens without a row that either
    // button could act on.
    runEvent({.act_id = kLoginGiftPageEvent,
              .group = kLoginGiftPageGroup,
              .name = "登陆有礼",
              .res_id = "3",
              .lang = kPeriodText},
             {.act_id = kLoginGiftPageEvent});
    openHall(kLoginGiftPageGroup);
    tap("getLoginBtn");
    tap("getChargeBtn");
    EXPECT_FALSE(hasSent<proto::P30805>());
    // A missing recharge row must not count as an amount still to be reached, which would open the
    // recharge screen.
    EXPECT_FALSE(isOpen("ChargeUI"));
}

}  // namespace
}  // namespace game
