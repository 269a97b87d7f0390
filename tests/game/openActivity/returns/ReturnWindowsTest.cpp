/*
 * Plays three paid-return windows through a running game: role attributes and config are set,
 * server messages are fed in with receive, buttons are tapped, and then the shown nodes and the
 * recorded outgoing messages are compared. Each test announces the activity with run before it
 * opens the window. A purchase or claim leaves as P30805 with a lib number, and the server's
 * answer comes back as U30806 with the same number. The tests keep these two moments apart,
 * because some changes belong to the sending and others only to the answer.
 */
#include <fmt/format.h>

#include "data/cfg/ActSrvData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/TitleData.h"
#include "data/proto/proto_308.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/base/NoticeEvent.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/returns/InvestPlanView.h"
#include "support/InGame.h"
#include "sys/Time.h"
#include "util/tools/Attributes.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

using proto::U30804;
using proto::U30806;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kPlan = "InvestPlanView";
constexpr std::string_view kHundred = "HundredReturnUI";
constexpr std::string_view kYuanbao = "YuanbaoReturnUI";
constexpr uint32_t kPlanPurchase = 8000001;

// The lib of a day's ordinary reward. Day 1 gives 8000003 here and 8000002 from vipOf. Days must
// start at 1, since day 0 would give 8000001, which is kPlanPurchase.
uint32_t normalOf(int day) {
    return 8000000 + 2 * day + 1;
}
uint32_t vipOf(int day) {
    return 8000000 + 2 * day;
}

class ReturnWindows : public support::InGame {
protected:
    // The base set-up runs first, because the role attributes and the event listener need a game
    // that is up. 5000 gold is above the plan's price of 1000, so tests that need too little gold
    // set it themselves.
    void SetUp() override {
        InGame::SetUp();
        setAttr("assets_gold", 5000);
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }

    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    // Announces one activity as running. The default of 3630 seconds is 1 hour, 0 minutes and 30
    // seconds, so a countdown in hours and minutes goes on reading 1时0分 for half a minute while
    // the test works.
    void run(uint32_t id, uint32_t left = 3630) {
        receive(proto::U30802{.type = 1, .list = {{.id = id, .end_time = now() + left}}});
    }
    // Calls the opener through a member pointer and then waits, since the window need not be there
    // when the opener returns. Checks on its nodes are valid only after this.
    void open(std::string_view layout, void (OpenActivityCtrl::*opener)()) {
        OpenActivityCtrl& events = *OpenActivityCtrl::instance;
        (events.*opener)();
        runUntil([layout] { return isOpen(layout); });
    }
    /// The plan's data of day `day` (0 for none yet), with what has been bought and claimed.
    void plan(uint16_t day, std::vector<uint32_t> libs) {
        U30804 data{.id = 800, .now = day};
        for (const uint32_t lib : libs) data.his.push_back({.lib = lib});
        receive(data);
    }
    void openPlan() { open(kPlan, &OpenActivityCtrl::openInvestPlanView); }
    std::optional<int> selectedDay() { return OpenActivityCtrl::instance->view<InvestPlanView>().selectedDay(); }
    engine::Button& button(std::string_view name) { return find<engine::Button>(name); }
    // Taps the button and then accepts the question that it raises. Where the purchase is refused
    // for lack of gold the question stays up, so the tests tap cancelButton afterwards.
    void confirm(std::string_view button) {
        tap(button);
        tap("confirmButton");
    }
    /// Whether the sprite shows that frame of the item sheet.
    static bool showsFrame(const engine::Sprite& sprite, std::string_view frame) {
        // Builds a second sprite from the wanted frame and compares texture and source rectangle.
        // Frames of one sheet can share a texture, so the texture alone would not tell them apart.
        const auto probe = engine::make<engine::Sprite>(util::Tools::kStepSheet, frame);
        return sprite.getSpriteFrame().texture == probe->getSpriteFrame().texture &&
               sprite.getSpriteFrame().source == probe->getSpriteFrame().source;
    }

    std::vector<std::string> notices;
    // Declared after notices and therefore destroyed before it, so the vector that the listener
    // writes to outlives the scope.
    sys::Scope scope;
};

// The investment plan -------------------------------------------------------------------------------------------------

TEST_F(ReturnWindows, ThePlanAsksChecksTheGoldAndSendsThePurchaseAndItsResultShowsTheDays) {
    run(800);
    plan(3, {});
    openPlan();
    EXPECT_TRUE(isShown("lay_1"));
    EXPECT_FALSE(isShown("lay_2"));
    EXPECT_EQ(textOf("rechage_num"), "1000");
    EXPECT_THAT(textOf(kPlan), HasSubstr("剩余时间：|1时0分"));
    EXPECT_TRUE(isShown("i_7/item_3"));
    shot("plan-offer");

    // One below the price of 1000. Accepting must give the message for too little gold and send
    // nothing.
    setAttr("assets_gold", 999);
    confirm("Button_5");
    EXPECT_THAT(screenText(), HasSubstr(config::lang[289]));
    EXPECT_FALSE(hasSent<proto::P30805>());
    tap("cancelButton");

    setAttr("assets_gold", 1000);
    tap("Button_5");
    EXPECT_THAT(screenText(), HasSubstr("是否花费1000元宝投资？"));
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P30805>().lib, kPlanPurchase);
    EXPECT_TRUE(isShown("lay_1")) << "until the result";

    receive(U30806{.id = 800, .lib = kPlanPurchase});
    // Day 1's ordinary reward is claimed but its VIP reward is not. Below VIP 6 that one does not
    // count as left, so the window moves on to day 2; with VIP 6 the same claims keep it on day 1,
    // as the next test shows.
    receive(U30806{.id = 800, .lib = normalOf(1)});
    EXPECT_FALSE(isShown("lay_1"));
    ASSERT_TRUE(isShown("lay_2"));
    EXPECT_EQ(selectedDay(), 2);
    EXPECT_TRUE(isShown("day_s_2"));
    EXPECT_FALSE(isShown("day_s_1"));
    EXPECT_EQ(textOf("lay_2/vipNumber"), "2");
    EXPECT_EQ(textOf("vipNumber1"), "6");
    EXPECT_TRUE(button("btn_2").isEnabled());
    EXPECT_EQ(button("btn_2").getTitleText(), "提升VIP");
    EXPECT_FALSE(isShown("n_item_3")) << "two rewards a row";
    shot("plan-days");

    // Below VIP 6 the VIP button leads to the VIP window and claims nothing; the other one claims the day's row.
    peer().clearSent();
    // The sent messages were cleared just before this, as the purchase was a P30805 too and would
    // make the check for no claim fail.
    tap("btn_2");
    runUntil([] { return isOpen("VipUI"); });
    EXPECT_FALSE(hasSent<proto::P30805>());
    tap("VipUI/titleFrameNode/returnButton");
    tap("btn_1");
    EXPECT_EQ(sent<proto::P30805>().lib, normalOf(2));
}

TEST_F(ReturnWindows, ThePlanShowsTheEarliestDayWithSomethingLeftAndKeepsTheDayShownOnceNothingIsLeft) {
    // The purchase and both rewards of days 1 to 4, nine libs in all. The list for seven days
    // below has fifteen.
    std::vector<uint32_t> firstFour{kPlanPurchase};
    for (int day = 1; day <= 4; ++day) firstFour.insert(firstFour.end(), {normalOf(day), vipOf(day)});
    std::vector<uint32_t> every{kPlanPurchase};
    for (int day = 1; day <= 7; ++day) every.insert(every.end(), {normalOf(day), vipOf(day)});
    // One opening of the window: vip, now and libs go in, and the remaining fields are what must
    // be shown. The field claimable is compared with whether the VIP button is enabled.
    struct Case {
        const char* what;
        int vip;
        uint16_t now;
        std::vector<uint32_t> libs;
        int day;
        bool claimable;
        bool normalStamped;
        std::string vipTitle;
    };
    // In the last case day 4 has come and days 1 to 4 are claimed, so day 5 is shown. Its VIP
    // button is disabled and keeps the title 提升VIP even at VIP 6, because the title follows what
    // can be claimed and not the level alone.
    const Case cases[] = {
        // Each case adds to the claims of the one before.
        {"bought before its day is known", 0, 0, {kPlanPurchase}, 1, false, false, "提升VIP"},
        {"VIP 6 and day 1's VIP reward left", 6, 3, {normalOf(1)}, 1, true, true, "领取奖励"},
        {"days 1 to 4 claimed: a day to come", 6, 4, firstFour, 5, false, false, "提升VIP"},
    };
    run(800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level and plan data are set before the window opens, and the window is closed at the end
        // of each round, so each case is judged on a fresh opening. The day shown last carries
        // over to the next round.
        setAttr("vip_lev", c.vip);
        plan(c.now, c.libs);
        openPlan();
        EXPECT_EQ(selectedDay(), c.day);
        EXPECT_EQ(isShown("btn_1"), !c.normalStamped);
        EXPECT_EQ(isShown("hasGot_1"), c.normalStamped);
        EXPECT_TRUE(isShown("btn_2"));
        EXPECT_FALSE(isShown("hasGot_2"));
        EXPECT_EQ(button("btn_2").isEnabled(), c.claimable);
        EXPECT_EQ(button("btn_2").getTitleText(), c.vipTitle);
        tap("btnClose");
    }

    // With everything claimed the last day is shown, stamped, until the player picks another, which then stays.
    plan(7, every);
    openPlan();
    EXPECT_EQ(selectedDay(), 5) << "the day shown before";
    // Picking day 3 by hand must outlast closing and reopening, because no unclaimed reward is
    // left to pull the choice elsewhere.
    tap("day_n_3");
    EXPECT_EQ(selectedDay(), 3);
    EXPECT_TRUE(isShown("hasGot_1"));
    EXPECT_TRUE(isShown("hasGot_2"));
    EXPECT_FALSE(isShown("btn_1"));
    tap("btnClose");
    openPlan();
    EXPECT_EQ(selectedDay(), 3);
}

// The counterpart to the test above: here no earlier opening has left a day to keep, so the choice
// falls on day 7.
TEST_F(ReturnWindows, APlanAllClaimedOpensFirstOnItsLastDay) {
    std::vector<uint32_t> every{kPlanPurchase};
    for (int day = 1; day <= 7; ++day) every.insert(every.end(), {normalOf(day), vipOf(day)});
    setAttr("vip_lev", 6);
    run(800);
    plan(7, every);
    openPlan();
    EXPECT_EQ(selectedDay(), 7);
    EXPECT_TRUE(isShown("hasGot_1"));
    EXPECT_TRUE(isShown("hasGot_2"));
}

// The hundred-fold return ---------------------------------------------------------------------------------------------

TEST_F(ReturnWindows, TheHundredFoldReturnHidesItsButtonOnSendingAndStampsOnlyOnTheServersAnswer) {
    // Price and title attributes are read from the config tables, so the checks follow the data
    // instead of repeating its numbers.
    const config::HundredReturnRow& bundle = config::ActSrvData.hundredReturn.front();
    const config::TitleRow& title = config::TitleData.DATA1.at(20010);
    run(900);
    open(kHundred, &OpenActivityCtrl::openHundredReturnView);
    EXPECT_TRUE(isShown("n_item_8"));
    EXPECT_EQ(textOf("show_name_txt_1"), "称\n号\n·\n一\n掷\n千\n金");
    EXPECT_THAT(textOf("power"), HasSubstr(std::to_string(util::Tools::calcPower(title.attr))));
    EXPECT_FALSE(isShown("imgTitle")) << "the title has an effect";
    EXPECT_TRUE(isShown("effect_contianer"));
    EXPECT_FALSE(isShown("hasGot_1"));
    EXPECT_THAT(textOf(kHundred), HasSubstr("剩余时间：|1时0分"));
    shot("hundred");

    // One below the price. The button must still be there afterwards, since nothing was sent; it
    // goes only when the purchase is sent.
    setAttr("assets_gold", bundle.loss.front().num - 1);
    confirm("Button_5");
    EXPECT_FALSE(hasSent<proto::P30805>());
    EXPECT_TRUE(isShown("Button_5"));
    tap("cancelButton");

    setAttr("assets_gold", bundle.loss.front().num);
    tap("Button_5");
    EXPECT_THAT(screenText(), HasSubstr(config::lang.format(725, bundle.loss.front().num)));
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P30805>().lib, 9000001);
    // Sending alone hides the button, while the stamp waits for U30806. The yuanbao window
    // differs: its button stays until the answer.
    EXPECT_FALSE(isShown("Button_5"));
    EXPECT_FALSE(isShown("hasGot_1")) << "a refusal would leave it unbought";
    EXPECT_EQ(notices.back(), config::lang[726]);

    receive(U30806{.id = 900, .lib = 9000001});
    EXPECT_TRUE(isOpen(kHundred));
    EXPECT_TRUE(isShown("hasGot_1"));
}

TEST_F(ReturnWindows, ATitleWithoutAnEffectShowsItsPictureAndTheCountdownClosesTheWindows) {
    // The row is edited before the window opens, so that the window is built from a title with no
    // effect and has to fall back on the picture.
    config::edit(config::TitleData).DATA1[20010].effect_id = 0;
    // The activity ends two seconds from now, so the countdown runs out during the test and has to
    // close the window by itself.
    run(900, 2);
    open(kHundred, &OpenActivityCtrl::openHundredReturnView);
    EXPECT_TRUE(isShown("imgTitle"));
    EXPECT_FALSE(isShown("effect_contianer"));
    runUntil([] { return !isOpen(kHundred); }, 5);

    // The plan closes in its bought layer too.
    run(800, 2);
    plan(1, {kPlanPurchase});
    openPlan();
    ASSERT_TRUE(isShown("lay_2"));
    runUntil([] { return !isOpen(kPlan); }, 5);
}

// The yuanbao return --------------------------------------------------------------------------------------------------

TEST_F(ReturnWindows, TheYuanbaoReturnOpensOnItsFirstTierAndShowsEachTiersGoodsShowcaseAndStage) {
    // The entry at 2 is the tier behind Button_2. Its goods are filled up to nine with copies of
    // the first, one more than the eight that the window shows, and its stage becomes 10 to try a
    // ten with no units.
    config::Gains& nine = config::edit(config::ActSrvData).yuanbaoReturn[2].gain;
    nine.resize(9, nine.front());
    config::edit(config::ActSrvData).yuanbaoReturn[2].show_name.number = 10;
    run(1200);
    // Tier 1 is bought before the window opens. The window must open on it all the same and not
    // skip to a tier that can still be bought.
    receive(U30806{.id = 1200, .lib = 12000001});
    open(kYuanbao, &OpenActivityCtrl::openYuanBaoReturnView);
    EXPECT_EQ(button("Button_1").getTitleText(), config::lang.format(3366, 288));
    EXPECT_EQ(button("Button_3").getTitleText(), config::lang.format(3366, 988));
    // The button of the tier on show is the disabled one. Tapping Button_3 below disables that and
    // enables this one again.
    EXPECT_FALSE(button("Button_1").isEnabled()) << "tier 1 shown, though bought";
    EXPECT_TRUE(isShown("isBuyImg"));
    EXPECT_FALSE(isShown("Button_5"));
    EXPECT_TRUE(isShown("n_item_4"));
    EXPECT_FALSE(isShown("n_item_5"));
    EXPECT_TRUE(isShown("num_2")) << "stage 3 in the upper place";
    EXPECT_FALSE(isShown("num_1"));
    shot("yuanbao-tier1");

    tap("Button_3");
    EXPECT_FALSE(button("Button_3").isEnabled());
    EXPECT_TRUE(button("Button_1").isEnabled());
    // A stage above ten takes two glyphs, the ten in num_2 and the units in num_1: ten over two is
    // stage 12. A stage below ten uses num_2 alone.
    EXPECT_TRUE(showsFrame(find<engine::Sprite>("num_2"), "dx_1_10.png"));
    EXPECT_TRUE(showsFrame(find<engine::Sprite>("num_1"), "dx_1_2.png"));
    EXPECT_GE(find<engine::Node>("effect_container").getChildren().size(), 2) << "its effect and its figure";
    EXPECT_TRUE(isShown("Button_5"));
    shot("yuanbao-tier3");

    tap("Button_2");
    EXPECT_TRUE(isShown("n_item_8")) << "eight of nine";
    EXPECT_TRUE(showsFrame(find<engine::Sprite>("num_2"), "dx_1_10.png")) << "stage 10";
    EXPECT_FALSE(isShown("num_1")) << "no glyph of nought under the ten";
}

TEST_F(ReturnWindows, AYuanbaoTierIsToldSentAtOnceAndStampedWithItsPayoutOnlyOnceTheServerAnswers) {
    run(1200);
    open(kYuanbao, &OpenActivityCtrl::openYuanBaoReturnView);
    tap("Button_2");

    // One below the 588 that tier 2 costs, so the confirmed purchase must not be sent.
    setAttr("assets_gold", 587);
    confirm("Button_5");
    EXPECT_FALSE(hasSent<proto::P30805>());
    tap("cancelButton");

    setAttr("assets_gold", 588);
    tap("Button_5");
    EXPECT_THAT(screenText(), HasSubstr(config::lang.format(1804, 588)));
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P30805>().lib, 12000002);
    EXPECT_EQ(notices.back(), config::lang[1805]);
    EXPECT_TRUE(isShown("Button_5"));

    receive(U30806{.id = 1200, .lib = 12000002});
    EXPECT_FALSE(isShown("Button_5"));
    EXPECT_TRUE(isShown("isBuyImg"));
    // 1700000000 seconds fall at 22:13:20 UTC, so the expected 06:13:20 is a clock eight hours
    // ahead. The amount 1176 is twice the price of 588.
    const std::string payout = config::lang.format(1803, "2023-11-15 06:13:20", 1176);
    EXPECT_THAT(textOf(kYuanbao), Not(HasSubstr("已投资"))) << "no payout entry yet";
    // The stamp came with U30806, but the payout line needs this list entry: type names the tier's
    // lib and value is the time in seconds.
    receive(U30804{.id = 1200, .list = {{.type = 12000002, .value = 1700000000}}});
    EXPECT_THAT(textOf(kYuanbao), HasSubstr(payout));
    shot("yuanbao-bought");

    // The payout belongs to tier 2, so on tier 1 the line must go and the purchase button must be
    // back.
    tap("Button_1");
    EXPECT_THAT(textOf(kYuanbao), Not(HasSubstr(payout)));
    EXPECT_TRUE(isShown("Button_5"));
}

}  // namespace
}  // namespace game
