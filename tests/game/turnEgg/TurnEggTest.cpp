// The smash-egg event against a scripted server: its red dot, the window's milestones, prices and twists, and the
// result view of a twist.
#include <gmock/gmock.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_308.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameEvent.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonTexts.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/settlement/SettlementTexts.h"
#include "game/turnEgg/TurnEggCtrl.h"
#include "game/turnEgg/TurnEggTexts.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/Scope.h"
#include "sys/Time.h"
#include "util/ColorTools.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr uint32_t kEgg = 101700;
constexpr int kGroup = 8;
// The name ends in the group number that open() sends, so this and kGroup have to change together.
constexpr std::string_view kGroupButton = "fun_open_operate_activity_8";
constexpr int kTicket = 4000605;
constexpr uint32_t kYuanbao = 1;
constexpr uint32_t kOnceGold = 20;
constexpr uint32_t kTenGold = 180;
constexpr std::string_view kWindow = "TurnEggUI";
constexpr std::string_view kResult = "SettlementXunBaoView";

class TurnEgg : public support::InGame {
protected:
    // The base set-up runs first, then the listener starts to collect notice texts, so a test can
    // check a refusal by its wording.
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    static TurnEggCtrl& ctrl() { return *TurnEggCtrl::instance; }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }

    /// The event in the open list with its look, as the server opens it.
    void open(uint32_t actId = kEgg) {
        // Two messages are needed: the first lists the event with its running time, the second
        // gives its group, which decides the main-screen button that openWindow() taps.
        receive(proto::U30807{.type = proto::P30801::kOperated,
                              .list = {{.id = actId, .start_time = now() - 60, .end_time = now() + 3 * 86400}}});
        receive(proto::U30891{.act_id = actId, .group = kGroup, .name = "幸运扭蛋", .res_id = "9"});
    }
    // Milestones stand at 10 and 30 twists, and the second has more gifts than its row has cells.
    // Both kinds of twist have a ticket price and a yuanbao price, so a test picks the one in
    // force through the tickets it hands out.
    static proto::U30858 config(uint32_t actId = kEgg) {
        return {.act_id = actId,
                .gain = {{.id = 1, .num = 10, .gain = {{3010003, 1, 5}}},
                         {.id = 2,
                          .num = 30,
                          .gain = {{4000011, 1, 2}, {4000008, 0, 1}, {26, 0, 30}, {4110101, 1, 1}, {2, 0, 50}}}},
                .show_gain = {{4110101, 0, 1}, {4000011, 0, 2}, {3010003, 0, 5}},
                .one_item = {{kTicket, 0, 1}},
                .ten_item = {{kTicket, 0, 10}},
                .one_loss = {{kYuanbao, 0, kOnceGold}},
                .ten_loss = {{kYuanbao, 0, kTenGold}}};
    }
    // The player's record: the twists made so far and the milestones already claimed. It carries
    // its own end time, an hour ahead here, apart from the three days in the open list.
    static proto::U30804 data(uint32_t twists, std::vector<proto::ActLib> claimed = {}, uint32_t actId = kEgg) {
        return {
            .id = actId, .end_time = now() + 3600, .list = {{.type = 1, .value = twists}}, .his = std::move(claimed)};
    }
    // Sends a whole bag, so the count is a new total and not an addition; zero sends an empty bag.
    void holdTickets(int64_t count) {
        receive(support::bagOf(count > 0 ? std::vector{support::itemEntry(1, kTicket, count)}
                                         : std::vector<proto::ItemEntry>{}));
        settle();
    }
    // Needs open() first, since the group button comes with the event. A failed ASSERT leaves just
    // this helper, so the calling test runs on after it.
    void openWindow() {
        tap(kGroupButton);
        settle();
        ASSERT_TRUE(isOpen(kWindow));
    }
    std::string row(int index, std::string_view part) const {
        return fmt::format("{}/giftList/{}/{}", kWindow, index, part);
    }
    bool dotted(std::string_view path) { return util::Tools::hasRedPoint(find<engine::Node>(path)); }
    static std::string cost(int text, int baseId, int64_t count) {
        return config::lang.format(text, config::ItemData.DATA1.at(baseId).name, count);
    }

    // Declared before scope and therefore destroyed after it, because the listener registered
    // through scope writes into this vector.
    std::vector<std::string> notices;
    sys::Scope scope;
};

// The red dot ------------------------------------------------------------------------------------------------------

TEST_F(TurnEgg, AReachedMilestoneLightsTheGroupButtonWithinASecond) {
    open();
    // The record alone, with 10 twists made, lights nothing, because the milestones to compare it
    // with arrive in the description. Once both are there the flag is set at once, while the
    // button on the main screen catches up about a second later.
    receive(data(10));
    EXPECT_FALSE(ctrl().can()) << "no description yet";
    receive(config());
    EXPECT_TRUE(OperateActivityCtrl::instance->model().getRedPointData(kEgg));
    advance(1.1);
    ASSERT_NE(findNode(kGroupButton), nullptr);
    EXPECT_TRUE(dotted(kGroupButton));
}

TEST_F(TurnEgg, TheDotFollowsTheMilestonesAndTheTicketsThatPayForATwist) {
    struct Case {
        const char* what;
        uint32_t twists;
        std::vector<proto::ActLib> claimed;
        int64_t tickets;
        bool dot;
    };
    open();
    receive(config());
    // The cases run in order on one client, and each replaces the record and the bag of the one
    // before. The last two differ by a single ticket, so the dot has to go out again as well as
    // light up.
    for (const Case& c :
         {Case{"nothing reached, no ticket", 9, {}, 0, false}, Case{"a milestone reached, no ticket", 10, {}, 0, true},
          Case{"the reached milestone claimed", 12, {{1}}, 0, false},
          Case{"exactly the one-twist ticket", 12, {{1}}, 1, true}, Case{"the ticket used up", 12, {{1}}, 0, false}}) {
        SCOPED_TRACE(c.what);
        receive(data(c.twists, c.claimed));
        holdTickets(c.tickets);
        EXPECT_EQ(OperateActivityCtrl::instance->model().getRedPointData(kEgg), c.dot);
    }

    // The main screen opening again outside a fresh showing in play leaves the flag as it was.
    OperateActivityCtrl::instance->getModel().setRedPointData(kEgg, true);
    // The flag was forced to true against the facts, so it shows whether the event recomputes it.
    // With false it stays; with true it is worked out anew from 12 twists, the first milestone
    // claimed and no ticket, which gives no dot.
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, false);
    EXPECT_TRUE(OperateActivityCtrl::instance->model().getRedPointData(kEgg));
    sys::fire(GameEvent::MAIN_UI_IS_OPEN, true);
    EXPECT_FALSE(OperateActivityCtrl::instance->model().getRedPointData(kEgg));

    // Only yuanbao prices: the bag counts for nothing.
    proto::U30858 goldOnly = config();
    // With the ticket prices gone, 50 tickets pay for nothing, and the first milestone is still
    // claimed, so no reason for a dot remains.
    goldOnly.one_item.clear();
    goldOnly.ten_item.clear();
    receive(goldOnly);
    holdTickets(50);
    EXPECT_FALSE(OperateActivityCtrl::instance->model().getRedPointData(kEgg));

    // A second egg event replaces the first: the flag is set for its id.
    receive(config(kEgg + 1));
    // 30 twists with nothing claimed reach both milestones, so the dot is due under the new id,
    // and the controller now holds the new event's record.
    receive(data(30, {}, kEgg + 1));
    EXPECT_TRUE(OperateActivityCtrl::instance->model().getRedPointData(kEgg + 1));
    EXPECT_EQ(ctrl().getData()->id, kEgg + 1);
}

// The window -------------------------------------------------------------------------------------------------------

TEST_F(TurnEgg, AMilestoneRowIsClaimedOnceAndThenStamped) {
    open();
    receive(data(10));
    receive(config());
    openWindow();
    // Row 0 is exactly at its goal, 10 of 10, which already counts as reached. Row 1, at 10 of 30,
    // keeps its button but disabled.
    EXPECT_EQ(textOf(row(0, "num")), "(10/10)");
    EXPECT_EQ(find<engine::Text>(row(0, "num")).getTextColor(), util::ColorTools::coveredColor(true));
    EXPECT_EQ(textOf(row(0, "btn")), "领 取");
    EXPECT_TRUE(find<engine::Button>(row(0, "btn")).isEnabled());
    EXPECT_TRUE(dotted(row(0, "btn")));
    EXPECT_EQ(textOf(row(0, "desc")), config::lang.format(TurnEggTexts::kTwistsNeeded, 10));
    EXPECT_EQ(textOf(row(1, "num")), "(10/30)");
    EXPECT_EQ(find<engine::Text>(row(1, "num")).getTextColor(), util::ColorTools::coveredColor(false));
    EXPECT_FALSE(find<engine::Button>(row(1, "btn")).isEnabled());
    EXPECT_TRUE(isShown(row(1, "item3")));
    EXPECT_EQ(findNode(row(1, "item4")), nullptr) << "five gifts, three cells";
    shot("window");

    // A double tap claims once.
    tap(row(0, "btn"));
    tap(row(0, "btn"));
    EXPECT_EQ(countSent<proto::P30820>(), 1);
    EXPECT_EQ(sent<proto::P30820>().act_id, kEgg);
    EXPECT_EQ(sent<proto::P30820>().id, 1u);
    // The stamp comes with the server's answer. Afterwards nothing is left to do: the second
    // milestone needs 30 twists and the bag holds no ticket.
    receive(proto::U30821{.act_id = kEgg, .id = 1});
    settle();
    EXPECT_FALSE(isShown(row(0, "btn")));
    EXPECT_TRUE(isShown(row(0, "has")));
    EXPECT_FALSE(ctrl().can());
}

TEST_F(TurnEgg, ATwistPaysWithTicketsAtOnceAndWithYuanbaoAfterTheSilenceableQuestion) {
    open();
    receive(data(0));
    receive(config());
    // One ticket covers the single twist but not the ten, which therefore shows its yuanbao price.
    // The 180 yuanbao would pay for ten twists, yet that button gets no dot: the dot goes by
    // tickets, not by yuanbao.
    holdTickets(1);
    setAttr("assets_gold", kTenGold);
    openWindow();
    const std::string one = fmt::format("{}/btnOne", kWindow);
    EXPECT_TRUE(dotted(one));
    EXPECT_FALSE(dotted(fmt::format("{}/btnTen", kWindow)));
    EXPECT_EQ(textOf(fmt::format("{}/costOne", kWindow)), cost(TurnEggTexts::kTwistCost, kTicket, 1));
    EXPECT_EQ(textOf(fmt::format("{}/costTen", kWindow)), cost(TurnEggTexts::kTwistCost, kYuanbao, kTenGold));
    tap(one);
    EXPECT_EQ(sent<proto::P30818>().type, proto::P30818::kOnce);
    EXPECT_FALSE(isOpen("DiscardPanelUI"));

    // Without the ticket the price the button draws with is the yuanbao one, asked under the event's key.
    peer().clearSent();
    holdTickets(0);
    advance(1);
    tap(one);
    EXPECT_EQ(textOf("DiscardPanelUI/discardText"), config::lang.format(TurnEggTexts::kConfirmTwist, kOnceGold));
    EXPECT_FALSE(hasSent<proto::P30818>());
    // The box is ticked before confirming, so this answer also silences later questions. The
    // ten-twist button below then sends at once, which shows that one tick covers both kinds of
    // twist.
    tap("CheckBox");
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P30818>().act_id, kEgg);
    advance(1);
    peer().clearSent();
    tap(fmt::format("{}/btnTen", kWindow));
    EXPECT_FALSE(isOpen("DiscardPanelUI")) << "silenced for the day";
    EXPECT_EQ(sent<proto::P30818>().type, proto::P30818::kTen);

    // Short of yuanbao: the notice and the recharge offer, and nothing goes.
    peer().clearSent();
    // One yuanbao under the price of a single twist, with no ticket left. The question is already
    // silenced, so this check alone stands between the tap and the request.
    setAttr("assets_gold", kOnceGold - 1);
    advance(1);
    tap(one);
    EXPECT_THAT(notices, testing::Contains(config::lang[TurnEggTexts::kTooFewYuanbao]));
    EXPECT_THAT(screenText(), HasSubstr(config::lang[CommonTexts::kGoldIsShort]));
    EXPECT_FALSE(hasSent<proto::P30818>());
}

TEST_F(TurnEgg, TheCountdownStopsAtOnceOnceTheEventHasEnded) {
    open();
    proto::U30804 record = data(0);
    // 90061 seconds are 86400 + 3600 + 60 + 1, or one day, one hour, one minute and one second.
    // The label keeps the two largest units, so the odd minute and second also keep the text
    // steady while the window opens.
    record.end_time = now() + 90061;
    receive(record);
    receive(config());
    openWindow();
    const std::string time = fmt::format("{}/time", kWindow);
    EXPECT_EQ(textOf(time), config::lang.format(TurnEggTexts::kTimeLeft, "1天1时"));
    tap(fmt::format("{}/window/btnClose", kWindow));
    settle();
    record.end_time = now() - 5;
    receive(record);
    openWindow();
    // Overwrites the label with a marker. If the countdown still ran for an ended event, a tick
    // within the next two seconds would replace it.
    find<engine::Text>(time).setString("-");
    advance(2);
    EXPECT_EQ(textOf(time), "-") << "the count ended at its first tick";
}

// The result view --------------------------------------------------------------------------------------------------

TEST_F(TurnEgg, TheResultShowsOnePrizeOrTheTenPanelAndTwistsTheSameAgain) {
    open();
    receive(data(0));
    receive(config());
    setAttr("assets_gold", 1000);
    openWindow();
    const std::string title = fmt::format("{}/Image_1/btnBuy", kResult);
    // A single prize selects Panel_1 and the caption for one more twist. With no tickets in the
    // bag the cost line names the yuanbao price of a single twist.
    receive(proto::U30819{.act_id = kEgg, .gain = {{4110101, 0, 1}}});
    settle();
    ASSERT_TRUE(isOpen(kResult));
    EXPECT_TRUE(isShown(fmt::format("{}/Image_1/Panel_1", kResult)));
    EXPECT_EQ(find<engine::Button>(title).getTitleText(), config::lang.format(TurnEggTexts::kTwistAgain, "一"));
    EXPECT_EQ(textOf(fmt::format("{}/Image_1/lblXiaoHao", kResult)),
              cost(SettlementTexts::kEventDrawCost, kYuanbao, kOnceGold));
    EXPECT_FALSE(isShown(fmt::format("{}/Image_1/Panel_1/lblJiFen_1", kResult))) << "no points";
    shot("result-one");

    // A result while it shows is dropped.
    receive(proto::U30819{.act_id = kEgg, .gain = {{4110101, 0, 1}, {26, 0, 3}}});
    settle();
    EXPECT_TRUE(isShown(fmt::format("{}/Image_1/Panel_1", kResult)));
    tap(fmt::format("{}/Image_1/btnEnter", kResult));
    settle();
    EXPECT_FALSE(isOpen(kResult));
    EXPECT_FALSE(hasSent<proto::P30818>());

    // More than one prize is taken as a ten-fold twist, whatever the number: three prizes fill
    // three cells and hide the fourth, yet the caption and the price are those for ten.
    receive(proto::U30819{.act_id = kEgg, .gain = {{4110101, 0, 1}, {26, 0, 3}, {999999, 0, 1}}});
    settle();
    EXPECT_TRUE(isShown(fmt::format("{}/Image_1/Panel_10", kResult)));
    EXPECT_TRUE(isShown(fmt::format("{}/Image_1/Panel_10/FileNode_3", kResult)));
    EXPECT_FALSE(isShown(fmt::format("{}/Image_1/Panel_10/FileNode_4", kResult)));
    EXPECT_EQ(find<engine::Button>(title).getTitleText(), config::lang.format(TurnEggTexts::kTwistAgain, "十"));
    EXPECT_EQ(textOf(fmt::format("{}/Image_1/lblXiaoHao", kResult)),
              cost(SettlementTexts::kEventDrawCost, kYuanbao, kTenGold));
    shot("result-ten");
    // Twisting again closes the view; the question stays and sends the ten twists.
    tap(title);
    settle();
    EXPECT_FALSE(isOpen(kResult));
    tap("confirmButton");
    EXPECT_EQ(sent<proto::P30818>().type, proto::P30818::kTen);
}

}  // namespace
}  // namespace game
