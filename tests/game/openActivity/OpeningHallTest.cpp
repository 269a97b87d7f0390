/*
 * Drives the opening-event hall from server message to widget and back. A typical test edits the
 * config tables, announces running events with `list`, feeds their progress as `U30804`, and then
 * opens the hall through `OpenActivityCtrl`. It reads results from the hall and its page objects,
 * or from widgets found by path, and checks taps by the messages they send. Progress has to arrive
 * before `openHall`, because the tab the hall opens on depends on which rows can be claimed by
 * then.
 */
#include "data/cfg/ActSrvData.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_167.h"
#include "data/proto/proto_173.h"
#include "data/proto/proto_308.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/openActivity/OpenActivityHallView.h"
#include "game/openActivity/RewardRowPages.h"
#include "game/openActivity/SurfaceSprintActivityView.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/LayerManager.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace OPENACTIVITY;
using proto::U30804;
using testing::ElementsAre;
namespace State = OpeningRowState;

constexpr std::string_view kHall = "OpenActivityHall";
/// The root of the page shown, below the hall's.
constexpr std::string_view kPage = "OpenActivityHall/page";

// Shared steps for the hall tests. Tab, row and sub-tab helpers take positions counted from 1, as
// `curTab` and `selecteTab` do, and subtract 1 because list cells are named from 0: `row(2,
// "Button")` looks below `ListView/1`.
class OpeningHall : public support::InGame {
protected:
    // Event times are compared with the server's clock, so test times are built from the same
    // clock, narrowed to the 32 bits the messages carry.
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    /// Lists the events as running for another hour, or ended a minute ago for a negative `left`.
    void list(std::initializer_list<int> ids, int64_t left = 3600) {
        // Start times lie 600 seconds back, so with a positive `left` the events have already
        // begun. The end is summed in 64 bits before narrowing, so a negative `left` gives a
        // moment in the past instead of mixing signed and unsigned values.
        proto::U30802 open{.type = proto::P30801::kOpening};
        for (const int id : ids) {
            open.list.push_back({.id = static_cast<uint32_t>(id),
                                 .start_time = now() - 600,
                                 .end_time = static_cast<uint32_t>(int64_t{now()} + left)});
        }
        receive(open);
    }
    // Opens the hall and lets it settle before handing out the view, so callers can look up
    // widgets at once. The request names tab 3, yet the tests see tabs 1, 2 and 4 chosen: the
    // claim state decides, not this number.
    OpenActivityHallView& openHall(int panelType = 1) {
        OpenActivityCtrl::instance->openView({.panelType = panelType, .tab = 3});
        settle();
        return OpenActivityCtrl::instance->view<OpenActivityHallView>();
    }
    // Gives the event ids in the order the hall shows its tabs, which is how tests tell the hall's
    // own sorting from the order in which the events were announced.
    static std::vector<int> tabIds(const OpenActivityHallView& hall) {
        std::vector<int> ids;
        for (const OpeningTab& tab : hall.tabs()) ids.push_back(tab.baseID);
        return ids;
    }
    std::string tab(int index, std::string_view part) {
        return fmt::format("{}/ListView/{}/{}", kHall, index - 1, part);
    }
    /// Row k (from 1) of the page's row list.
    std::string row(int k, std::string_view part) const { return fmt::format("{}/ListView/{}/{}", kPage, k - 1, part); }
    std::string subTab(int k, std::string_view part) const {
        return fmt::format("{}/ListView_tab/{}/{}", kPage, k - 1, part);
    }

    static bool mainScreenShown() { return sys::LayerManager::instance->getMainUILayer().isVisible(); }
};

TEST_F(OpeningHall, OpensOnTheFirstTabWithAClaimSetsEveryDotAndHidesTheMainScreen) {
    // The worn item is what meets the equipment goal `{2, 1}` below: it sits in place 2 and counts
    // as tier 1. Without it no tab would have a claim and the hall would open on the first one.
    constexpr int kCap = 1001002;
    receive(proto::U16001{config::STORAGETYPE_EQUIP, 10, {support::itemEntry(2, kCap)}});
    auto& tables = config::edit(config::ActSrvData);
    // Goal 99 stays out of reach, and the recharge goal below has 50 of 100, so neither tab earns
    // a dot. That leaves the equipment event as the single claim.
    tables.advance = {{.base = ACT_ADVANCE, .id = 1, .day = 1, .type = 2001, .value = {99}, .desc = "坐骑达到99阶"}};
    tables.totalRecharge.clear();
    tables.totalRecharge[1] = {.base = ACT_TOTAL_RECHARGE, .id = 1, .day = 1, .value = {100}, .desc = "累计充值100"};
    tables.equip = {
        {.base = ACT_EQUIP_UPGRADE, .id = 1, .day = 1, .type = kEquipTierType, .value = {2, 1}, .desc = "穿戴1阶头盔"}};
    // Announced in a different order from the one expected below, so the check on `tabIds` proves
    // that the hall sorts its tabs itself.
    list({ACT_EQUIP_UPGRADE, ACT_TOTAL_RECHARGE, ACT_SURFACE_PEOPLE, ACT_ADVANCE});
    receive(U30804{.id = ACT_ADVANCE, .now = 1});
    receive(U30804{.id = ACT_TOTAL_RECHARGE, .now = 1, .list = {{.value = 50, .day = 1}}});
    receive(U30804{.id = ACT_EQUIP_UPGRADE, .now = 1});
    ASSERT_TRUE(mainScreenShown());

    OpenActivityHallView& hall = openHall();
    EXPECT_THAT(tabIds(hall), ElementsAre(ACT_ADVANCE, ACT_SURFACE_PEOPLE, ACT_TOTAL_RECHARGE, ACT_EQUIP_UPGRADE));
    // Tabs 1 to 3 have nothing to claim, so the first claimable one is the fourth.
    EXPECT_EQ(hall.curTab(), 4);
    ASSERT_NE(hall.shownPage(), nullptr);
    EXPECT_EQ(hall.shownPage()->actId(), ACT_EQUIP_UPGRADE);
    EXPECT_TRUE(isShown(tab(4, "tab_s")));
    EXPECT_TRUE(isShown(tab(4, "red_point")));
    for (const int other : {1, 2, 3}) EXPECT_FALSE(isShown(tab(other, "red_point"))) << other;
    EXPECT_FALSE(mainScreenShown());
    shot("hall");

    // The model's word moves a dot; an id without a tab changes nothing.
    sys::fire(OpenActivityEvent::SHOW_RED_POINT, ACT_TOTAL_RECHARGE);
    sys::fire(OpenActivityEvent::SHOW_RED_POINT, ACT_FLASH_SCALE);
    EXPECT_TRUE(isShown(tab(3, "red_point")));

    // Closing must also bring the main screen back, since opening the hall hid it.
    tap(fmt::format("{}/closeButton", kHall));
    EXPECT_TRUE(mainScreenShown());
    EXPECT_FALSE(isOpen(kHall));
}

TEST_F(OpeningHall, AFlashSaleWithAFreeRowIsNeverTheTabItOpensOnAndItsDotWaitsForTheModel) {
    constexpr int kCap = 1001002;
    receive(proto::U16001{config::STORAGETYPE_EQUIP, 10, {support::itemEntry(2, kCap)}});
    auto& tables = config::edit(config::ActSrvData);
    // A price of 0 in `loss` makes this row free, so the model reports a claim for the flash sale
    // although nothing was bought.
    tables.flashScale = {{.base = ACT_FLASH_SCALE,
                          .id = 1,
                          .day = 1,
                          .gain = {{.base_id = 2, .num = 10}},
                          .loss = {{.base_id = 1, .num = 0}},
                          .before_price = {{.base_id = 1, .num = 100}}}};
    tables.equip = {
        {.base = ACT_EQUIP_UPGRADE, .id = 1, .day = 1, .type = kEquipTierType, .value = {2, 1}, .desc = "穿戴1阶头盔"}};
    list({ACT_FLASH_SCALE, ACT_EQUIP_UPGRADE});
    receive(U30804{.id = ACT_FLASH_SCALE, .now = 1});
    receive(U30804{.id = ACT_EQUIP_UPGRADE, .now = 1});
    // Guards the point of the test: if the free row did not count as a claim, opening on tab 2
    // would prove nothing about the flash sale being passed over.
    ASSERT_TRUE(OpenActivityCtrl::instance->getModel().checkFlashScaleRedPoint()) << "a free row to take";

    OpenActivityHallView& hall = openHall();
    ASSERT_THAT(tabIds(hall), ElementsAre(ACT_FLASH_SCALE, ACT_EQUIP_UPGRADE));
    // Both tabs have something to take, and the flash sale stands first, yet the second is chosen.
    // The first tab's dot stays dark until the event fired below names it.
    EXPECT_EQ(hall.curTab(), 2);
    EXPECT_FALSE(isShown(tab(1, "red_point")));
    sys::fire(OpenActivityEvent::SHOW_RED_POINT, ACT_FLASH_SCALE);
    EXPECT_TRUE(isShown(tab(1, "red_point")));
}

TEST_F(OpeningHall, WithoutAClaimItOpensOnTheFirstTabAndAnEndedEventHasNone) {
    list({ACT_EVERY_TOTAL_RECHARGE_1, ACT_SURFACE_PEOPLE});
    // This event's end lies 60 seconds back, so it must not add a tab next to the two running
    // ones.
    proto::U30807 ended{.type = proto::P30801::kOpening, .list = {{.id = ACT_ADVANCE, .end_time = now() - 60}}};
    receive(ended);
    // Panel type 2 takes the same path as type 1 but carries its own title picture, checked below.
    OpenActivityHallView& hall = openHall(2);
    EXPECT_THAT(tabIds(hall), ElementsAre(ACT_SURFACE_PEOPLE, ACT_EVERY_TOTAL_RECHARGE_1));
    EXPECT_EQ(hall.curTab(), 1);
    EXPECT_EQ(find<engine::ImageView>(fmt::format("{}/title_img", kHall)).getPicture().getFrameName(),
              "everytitle.png");
}

// No event list is received here, so `shownPage` is null and callers must check it before use. The
// close button still has to be there, or the player could not leave the empty hall.
TEST_F(OpeningHall, NoOpenEventLeavesTheColumnEmptyAndNoPage) {
    OpenActivityHallView& hall = openHall();
    EXPECT_TRUE(hall.tabs().empty());
    EXPECT_EQ(hall.shownPage(), nullptr);
    EXPECT_TRUE(isShown(fmt::format("{}/closeButton", kHall)));
}

TEST_F(OpeningHall, ATabIsLabelledByTheEventsDayAndElseByItsName) {
    const OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    EXPECT_EQ(openingTabLabel(model, ACT_ADVANCE), "外观进阶") << "before its data";
    // `now` is the event's day, and it picks the label from a list by day. Day 3 has an entry; day
    // 9 lies beyond the list and falls back to the event's plain name, as does an event whose data
    // has not arrived.
    receive(U30804{.id = ACT_ADVANCE, .now = 3});
    EXPECT_EQ(openingTabLabel(model, ACT_ADVANCE), "神兵进阶");
    receive(U30804{.id = ACT_ADVANCE, .now = 9});
    EXPECT_EQ(openingTabLabel(model, ACT_ADVANCE), "外观进阶") << "a day past its list";
    receive(U30804{.id = ACT_SURFACE_PEOPLE, .now = 5});
    EXPECT_EQ(openingTabLabel(model, ACT_SURFACE_PEOPLE), "全民进阶");
}

TEST_F(OpeningHall, TwoEventsOfOnePageEachOpenItWithTheirOwnIdAndTheChosenTabIsNotOpenedAgain) {
    auto& rows = config::edit(config::ActSrvData).advance;
    // The rows sit on different days, 2 and 1, matching the `now` values received below. Each
    // event therefore shows exactly its own row, and a page that mixed up the ids would show the
    // wrong goal or none.
    rows = {{.base = ACT_ADVANCE, .id = 1, .day = 2, .type = 2001, .value = {99}, .desc = "坐骑达到99阶"},
            {.base = ACT_EVERY_ADVANCE, .id = 1, .day = 1, .type = 2002, .value = {99}, .desc = "羽翼达到99阶"}};
    list({ACT_ADVANCE, ACT_EVERY_ADVANCE});
    receive(U30804{.id = ACT_ADVANCE, .now = 2});
    receive(U30804{.id = ACT_EVERY_ADVANCE, .now = 1});
    OpenActivityHallView& hall = openHall();
    // The label follows the event's day and not its rows: on day 2 the tab names one growth line
    // while the row listed under it names another.
    EXPECT_EQ(textOf(tab(1, "tabText_s")), "羽翼进阶");
    EXPECT_EQ(textOf(tab(2, "tabText_n")), "坐骑进阶");
    EXPECT_EQ(textOf(row(1, "title_txt_2")), "坐骑达到99阶");
    const OpeningPage* first = hall.shownPage();

    tap(tab(2, "tab_n"));
    EXPECT_EQ(hall.shownPage()->actId(), ACT_EVERY_ADVANCE);
    EXPECT_EQ(textOf(row(1, "title_txt_2")), "羽翼达到99阶");
    const OpeningPage* second = hall.shownPage();
    EXPECT_NE(first, second);
    // Choosing the current tab must keep the same page object; rebuilding it would lose the page's
    // state for no gain.
    hall.selecteTab(2);
    EXPECT_EQ(hall.shownPage(), second) << "the chosen tab again does nothing";
}

TEST_F(OpeningHall, APageCountsTheHoursOfItsEventsEndAndStopsOnItsLastLine) {
    // One day, 2 hours, 3 minutes and 4 seconds. The line shows the hours left over after whole
    // days, so it reads 2:03:04 and not 26:03:04.
    list({ACT_SURFACE_PEOPLE}, 86400 + 2 * 3600 + 3 * 60 + 4);
    receive(U30804{.id = ACT_SURFACE_PEOPLE, .now = 1});
    OpenActivityHallView& hall = openHall();
    EXPECT_EQ(hall.shownPage()->timeLine(), "活动剩余时间：2时3分4秒（每天0点刷新活动内容）");
    advance(2);
    EXPECT_EQ(hall.shownPage()->timeLine(), "活动剩余时间：2时3分2秒（每天0点刷新活动内容）");

    hall.close();
    settle();
    // With 2 seconds left and 5 passing, the countdown runs out while the page is open. The text
    // keeps the last line written, 1 second, and is never rewritten to zero.
    list({ACT_SURFACE_PEOPLE}, 2);
    OpenActivityHallView& again = openHall();
    advance(5);
    EXPECT_EQ(again.shownPage()->timeLine(), "活动剩余时间：0时0分1秒（每天0点刷新活动内容）");
}

TEST_F(OpeningHall, TotalRechargeListsClaimableShortAndClaimedAndATapClaims) {
    auto& rows = config::edit(config::ActSrvData).totalRecharge;
    // Clears the shipped rows so that the three below are the whole list and its order can be
    // checked by position.
    rows.clear();
    for (const auto& [id, amount] : {std::pair{1, 300}, {2, 980}, {3, 6000}}) {
        rows[id] = {.base = ACT_TOTAL_RECHARGE,
                    .id = id,
                    .day = 1,
                    .value = {amount},
                    .desc = fmt::format("累计充值{}元宝", amount),
                    .gain = {{.base_id = 2, .num = amount}}};
    }
    list({ACT_TOTAL_RECHARGE});
    // The total is 1000 and row 1 is already claimed. A row's `lib` ends in its row id, so 4000001
    // is row 1. Row 2 needs 980 and can be claimed; row 3 needs 6000 and falls short. Hence the
    // order 2, 3, 1: claimable, short, claimed.
    receive(U30804{.id = ACT_TOTAL_RECHARGE, .now = 1, .list = {{.value = 1000, .day = 1}}, .his = {{.lib = 4000001}}});
    OpenActivityHallView& hall = openHall();
    const auto& page = dynamic_cast<const TotalRechargeActivityView&>(*hall.shownPage());
    ASSERT_EQ(page.rowItems().size(), 3U);
    EXPECT_EQ(page.rowItems()[0]->realid(), 4000002);
    EXPECT_TRUE(find<engine::Button>(row(1, "Button")).isEnabled());
    EXPECT_EQ(textOf(row(1, "need_green_txt_3")), "(1000/980)");
    EXPECT_FALSE(isShown(row(1, "need_red_txt_3")));
    EXPECT_EQ(page.rowItems()[1]->realid(), 4000003);
    EXPECT_FALSE(find<engine::Button>(row(2, "Button")).isEnabled());
    EXPECT_EQ(textOf(row(2, "need_red_txt_3")), "(1000/6000)");
    EXPECT_EQ(page.rowItems()[2]->realid(), 4000001);
    EXPECT_FALSE(isShown(row(3, "Button")));
    EXPECT_TRUE(isShown(row(3, "already_img")));
    shot("total-recharge");

    // The tap just sends the request. The list changes when `U30806` confirms it, so a refused or
    // lost claim cannot show as taken.
    tap(row(1, "Button"));
    EXPECT_EQ(sent<proto::P30805>().lib, 4000002U);
    EXPECT_EQ(page.rowItems()[0]->realid(), 4000002) << "the row waits for the server";
    receive(proto::U30806{.id = ACT_TOTAL_RECHARGE, .lib = 4000002});
    // Row 2 joins the claimed ones, leaving the order 3, 1, 2: the short row moves up, and claimed
    // rows stay sorted by id. With nothing left to claim, the tab's dot goes out.
    EXPECT_EQ(page.rowItems()[0]->realid(), 4000003);
    EXPECT_TRUE(isShown(row(3, "already_img")));
    EXPECT_EQ(page.rowItems()[2]->realid(), 4000002);
    EXPECT_FALSE(isShown(tab(1, "red_point")));
}

TEST_F(OpeningHall, GroupFirstChargeSubTabsFollowTheirTiersAndCountPlayersOnly) {
    auto& rows = config::edit(config::ActSrvData).peopleRecharge;
    // In these rows `type` is the number of players needed, `value` the amount and `tab` the
    // sub-tab. The row of tab 2 comes first on purpose: sub-tabs must follow `tab`, not table
    // order.
    rows = {{.base = ACT_PEOPLE_RECHARGE,
             .id = 1,
             .day = 1,
             .type = 50,
             .value = {100},
             .desc = "50人首充100",
             .gain = {{.base_id = 2, .num = 10}},
             .tab = 2,
             .line = 1},
            {.base = ACT_PEOPLE_RECHARGE,
             .id = 2,
             .day = 1,
             .type = 20,
             .value = {10},
             .desc = "20人首充10",
             .gain = {{.base_id = 2, .num = 5}},
             .tab = 1},
            {.base = ACT_PEOPLE_RECHARGE,
             .id = 3,
             .day = 1,
             .type = 80,
             .value = {10},
             .desc = "80人首充10",
             .gain = {{.base_id = 2, .num = 5}},
             .tab = 2,
             .line = 1}};
    list({ACT_PEOPLE_RECHARGE});
    // Sixty players have charged and the own amount is 30. Row 2 needs 20 players and 10, so it
    // can be claimed. Row 1 has its 50 players but needs an amount of 100, and row 3 has the
    // amount but needs 80 players.
    receive(U30804{.id = ACT_PEOPLE_RECHARGE, .now = 1, .list = {{.type = 60, .value = 30, .day = 1}}});
    OpenActivityHallView& hall = openHall();
    auto& page = dynamic_cast<PeopleRechargeActivityView&>(*hall.shownPage());
    ASSERT_EQ(page.groups().size(), 2U);
    EXPECT_EQ(textOf(subTab(1, "tabText_s")), "20人");
    EXPECT_EQ(textOf(subTab(2, "tabText_n")), "50人");
    EXPECT_TRUE(isShown(subTab(1, "red_point")));
    EXPECT_FALSE(isShown(subTab(2, "red_point")));
    EXPECT_TRUE(isShown(row(1, "txt_mc_1")) && !isShown(row(1, "txt_mc_3"))) << "a goal of several lines";

    tap(subTab(2, "tab_n"));
    EXPECT_EQ(page.curTab(), 2);
    // The counter is green because it compares players alone, 60 of 50. The button weighs both
    // conditions, so a green count does not mean that the row can be claimed.
    EXPECT_EQ(textOf(row(1, "need_green_txt_3")), "(60/50)");
    EXPECT_FALSE(find<engine::Button>(row(1, "Button")).isEnabled()) << "the amount falls short";
    EXPECT_EQ(textOf(row(2, "need_red_txt_3")), "(60/80)");
    shot("people-recharge");

    // A claim result keeps the chosen sub-tab and puts out the dot of the one whose last claim it was.
    receive(proto::U30806{.id = ACT_PEOPLE_RECHARGE, .lib = 5000002});
    EXPECT_EQ(page.curTab(), 2);
    EXPECT_FALSE(isShown(subTab(1, "red_point")));
}

TEST_F(OpeningHall, EquipmentTargetsShowOneSubTabWithoutQualityRowsAndStartOnTheFirstAgain) {
    auto& rows = config::edit(config::ActSrvData).equip;
    // Type 2299 belongs to neither sub-tab, so its row is dropped and not shown as a goal nobody
    // can reach. With no quality row either, the second sub-tab is left out instead of standing
    // empty.
    rows = {
        {.base = ACT_EQUIP_UPGRADE, .id = 1, .day = 1, .type = kEquipTierType, .value = {1, 5}, .desc = "武器达到5阶"},
        {.base = ACT_EQUIP_UPGRADE, .id = 2, .day = 1, .type = 2299, .value = {1, 5}, .desc = "无从达成"}};
    list({ACT_EQUIP_UPGRADE});
    receive(U30804{.id = ACT_EQUIP_UPGRADE, .now = 1});
    OpenActivityHallView& hall = openHall();
    auto& page = dynamic_cast<EquipUpgradeActivityView&>(*hall.shownPage());
    ASSERT_EQ(page.groups().size(), 1U);
    EXPECT_EQ(page.groups()[0].size(), 1U);
    EXPECT_EQ(textOf(subTab(1, "tabText_s")), "装备阶数");
    EXPECT_EQ(textOf(row(1, "title_txt_2")), "武器达到5阶");

    // `rows` still refers to the live table. The event data is sent again and the hall reopened
    // afterwards, so the new quality row has been taken in when the groups are counted.
    rows.push_back({.base = ACT_EQUIP_UPGRADE,
                    .id = 3,
                    .day = 1,
                    .type = kEquipQualityType,
                    .value = {1, 4},
                    .desc = "武器达到4品"});
    receive(U30804{.id = ACT_EQUIP_UPGRADE, .now = 1});
    hall.close();
    settle();
    OpenActivityHallView& again = openHall();
    auto& reopened = dynamic_cast<EquipUpgradeActivityView&>(*again.shownPage());
    ASSERT_EQ(reopened.groups().size(), 2U);
    EXPECT_EQ(textOf(subTab(2, "tabText_n")), "装备品质");
    EXPECT_EQ(reopened.curTab(), 1);
}

TEST_F(OpeningHall, ALongListKeepsSixRowWidgetsAndEachShowsOnlyItsOwnRow) {
    auto& rows = config::edit(config::ActSrvData).advance;
    rows.clear();
    for (int id = 1; id <= 12; ++id) {
        config::Gains gains;
        // Even ids get six rewards and odd ids two, so neighbouring rows need different numbers of
        // cells. A row widget used again for another row would betray itself by cells left over
        // from the previous one.
        for (int k = 0; k < (id % 2 == 0 ? 6 : 2); ++k) gains.push_back({.base_id = 2, .num = id * 10 + k});
        rows.push_back({.base = ACT_ADVANCE,
                        .id = id,
                        .day = 1,
                        .type = id == 12 ? 2999 : 2001,
                        .value = {id + 50},
                        .desc = fmt::format("目标{}", id),
                        .gain = gains});
    }
    list({ACT_ADVANCE});
    receive(U30804{.id = ACT_ADVANCE, .now = 1});
    OpenActivityCtrl::instance->getModel().changeAdvanceState(ACT_ADVANCE);  // row 12 names no line: -1
    OpenActivityHallView& hall = openHall();
    const auto& page = dynamic_cast<const SurfaceAdvanceActivityView&>(*hall.shownPage());
    ASSERT_EQ(page.listedRows().size(), 12U);
    // Row 12 leads and the others follow by id, so list position 2 holds row 1 with two rewards
    // and position 12 holds row 11.
    EXPECT_EQ(page.listedRows().front().row.id, 12) << "a row that never claims comes first";
    EXPECT_FALSE(find<engine::Button>(row(1, "Button")).isEnabled());
    EXPECT_TRUE(isShown(row(1, "item_5"))) << "six rewards show five";
    EXPECT_TRUE(isShown(row(2, "item_2")));
    EXPECT_FALSE(isShown(row(2, "item_3")));

    auto& listView = find<engine::ListView>(fmt::format("{}/ListView", kPage));
    // Brings the last rows into view, since a cell far down the list cannot be looked up before it
    // is shown.
    listView.jumpToBottom();
    settle();
    EXPECT_EQ(textOf(row(12, "title_txt_2")), "目标11");
    // Row 11 has two rewards, so a third cell here could only be left over from a row with six.
    EXPECT_FALSE(isShown(row(12, "item_3")));
}

TEST_F(OpeningHall, TheRewardsCountsOfTheSmallRowAndSprintCellsReadAtTheSizeOfAFullCells) {
    config::Gains gains{{.base_id = 2, .num = 120}, {.base_id = 3, .num = 3000}};
    auto& advance = config::edit(config::ActSrvData).advance;
    advance = {{.base = ACT_ADVANCE, .id = 1, .day = 1, .type = 2001, .value = {60}, .desc = "目标", .gain = gains}};
    auto& sprint = config::edit(config::ActSrvData).sprint;
    // The row for places 1 to 1 is drawn on the page itself, so a second row is needed to give the
    // list something to measure.
    sprint = {{.base = ACT_SURFACE_SPRINT, .id = 1, .day = 1, .type = 2504, .value = {1, 1}, .gain = gains},
              {.base = ACT_SURFACE_SPRINT, .id = 2, .day = 1, .type = 2504, .value = {2, 2}, .gain = gains}};
    list({ACT_ADVANCE, ACT_SURFACE_SPRINT});
    receive(U30804{.id = ACT_ADVANCE, .now = 1});
    receive(U30804{.id = ACT_SURFACE_SPRINT, .now = 1});
    OpenActivityHallView& hall = openHall();
    int counted = 0;
    // A child's scale multiplies its parent's, so the number must undo the cell's shrinking: a
    // cell at 0.5 needs a number at 2 to read at full size. The lambda returns nothing because
    // `ASSERT_TRUE` leaves with a bare return.
    const auto expectFullSize = [&](const std::string& path) {
        ASSERT_TRUE(isShown(path + "/number")) << path;
        const engine::Node& cell = find(path);
        const auto& number = find<engine::Text>(path + "/number");
        ++counted;
        EXPECT_LT(cell.getScale().x, 1) << path;
        EXPECT_FLOAT_EQ(cell.getScale().x * number.getScale().x, 1) << path;
    };
    for (int index = 1; index <= 2; ++index) {
        hall.selecteTab(index);
        settle();
        for (const int item : {1, 2}) {
            const std::string cell = fmt::format("item_{}", item);
            expectFullSize(row(1, cell));
            if (hall.shownPage()->actId() == ACT_SURFACE_SPRINT) expectFullSize(fmt::format("{}/{}", kPage, cell));
        }
    }
    // Two cells in the advancement row, two in the sprint's first place and two in its row. The
    // count fails if a page or a branch of the loop was skipped, which the scale checks alone
    // would not notice.
    EXPECT_EQ(counted, 6) << "the advancement's row, the sprint's first place and its row";
}

TEST_F(OpeningHall, TheSprintShowsTheFirstPlaceAndAsksForItsLeader) {
    auto& rows = config::edit(config::ActSrvData).sprint;
    rows.clear();
    int id = 0;
    // Place 1 is shown on the page and not in the list. The last pair ends before it starts and is
    // dropped, so three of the five rows are listed.
    for (const auto& [first, last] : {std::pair{1, 1}, {2, 2}, {3, 5}, {6, 20}, {2, 1}}) {
        rows.push_back({.base = ACT_SURFACE_SPRINT,
                        .id = ++id,
                        .day = 1,
                        .type = 2504,
                        .value = {first, last},
                        .desc = fmt::format("灵宠榜第{}名", first),
                        .gain = {{.base_id = 2, .num = 100}, {.base_id = 3, .num = 1000}}});
    }
    list({ACT_SURFACE_SPRINT});
    // Marks row 3, places 3 to 5, as received. It is second in the list because the first place is
    // not listed.
    receive(U30804{.id = ACT_SURFACE_SPRINT, .now = 1, .his = {{.lib = 2000003}}});
    // Forgets what was sent while setting up, so the request found below must come from opening
    // the page.
    peer().clearSent();
    OpenActivityHallView& hall = openHall();
    const auto& page = dynamic_cast<const SurfaceSprintActivityView&>(*hall.shownPage());
    const proto::P30808 asked = sent<proto::P30808>();
    // Board 6 is the one `sprintRankType` gives for 2504. One entry from place 1 is enough,
    // because the page shows just the leader.
    EXPECT_EQ(std::tuple(asked.type, asked.start, asked.len), std::tuple(6, 1, 1));
    EXPECT_EQ(page.curTragetType(), 2504);
    EXPECT_TRUE(find("OpenActivityHall/page/item_2").isVisible());
    EXPECT_FALSE(find("OpenActivityHall/page/item_3").isVisible());
    ASSERT_EQ(page.getListData().size(), 3U);
    EXPECT_EQ(textOf(row(1, "nameText")), "灵宠榜第2名");
    EXPECT_FALSE(isShown(row(1, "reward_btn")) || isShown(row(1, "already_img"))) << "a rank row never claims";
    EXPECT_TRUE(isShown(row(2, "already_img")));
    EXPECT_EQ(textOf("OpenActivityHall/page/name_txt"), "");

    // The leader arrives in two steps: the ranking reply gives an id, the page asks for that
    // player's details, and the name appears when they come. Until then the name stays empty.
    const Int64 leader{.high = 7, .low = 9};
    receive(proto::U30809{.list = {{.id = leader}}});
    EXPECT_EQ(sent<proto::P17300>().rid, leader);
    receive(proto::U17302{.rid = leader, .name = "<font url='x'>冠军</font>", .sex = 1, .icon = 1});
    EXPECT_EQ(textOf("OpenActivityHall/page/name_txt"), "<font url='x'>冠军</font>") << "a name, never markup";
    shot("sprint");

    // The ranking window has to be unlocked for the button to work. The cast assigns the `Unlock`
    // base part alone, so the entry's other fields keep their values.
    static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4["Rank"]) = {config::UnlockType::Level, 1};
    peer().clearSent();
    tap("OpenActivityHall/page/button_1");
    EXPECT_TRUE(hasSent<proto::P16700>()) << "the ranking window asks for its board";
}

TEST_F(OpeningHall, EveryPageShowsItsShippedRowsOfTheFirstDay) {
    // No table is edited here, so the pages are tested against the shipped config, with every tab
    // visited once.
    list({ACT_ADVANCE, ACT_SURFACE_SPRINT, ACT_SURFACE_PEOPLE, ACT_TOTAL_RECHARGE, ACT_PEOPLE_RECHARGE,
          ACT_EQUIP_UPGRADE},
         5 * 86400 + 7000);
    receive(U30804{.id = ACT_ADVANCE, .now = 1});
    receive(U30804{.id = ACT_SURFACE_SPRINT, .now = 1});
    receive(U30804{.id = ACT_SURFACE_PEOPLE, .now = 1, .list = {{.type = 200103, .value = 12, .day = 1}}});
    receive(U30804{.id = ACT_TOTAL_RECHARGE, .now = 1, .list = {{.value = 350, .day = 1}}, .his = {{.lib = 4000001}}});
    receive(U30804{.id = ACT_PEOPLE_RECHARGE, .now = 1, .list = {{.type = 8, .value = 60, .day = 1}}});
    receive(U30804{.id = ACT_EQUIP_UPGRADE, .now = 1});
    OpenActivityHallView& hall = openHall();
    ASSERT_EQ(hall.tabs().size(), 6U);
    for (int index = 1; index <= 6; ++index) {
        hall.selecteTab(index);
        settle();
        ASSERT_NE(hall.shownPage(), nullptr);
        EXPECT_TRUE(isShown(row(1, "Image_1"))) << hall.shownPage()->actId() << " lists its rows";
        EXPECT_THAT(hall.shownPage()->timeLine(), testing::HasSubstr("活动剩余时间：1时56分"));
        shot(fmt::format("shipped-{}", hall.shownPage()->actId()));
    }
}

// Needs no running game, so it uses a plain `TEST`. In the cases checked the board is the type
// minus 2498, as in 2504 to 6. Types outside the range, such as 2001 and 2508, give no board
// instead of a number that would name a wrong one.
TEST(OpeningSprint, RankRowsNameTheGrowthLinesBoards) {
    EXPECT_EQ(sprintRankType(2501), 3);
    EXPECT_EQ(sprintRankType(2504), 6);
    EXPECT_EQ(sprintRankType(2507), 9);
    EXPECT_EQ(sprintRankType(2001), std::nullopt);
    EXPECT_EQ(sprintRankType(2508), std::nullopt);
}

}  // namespace
}  // namespace game
