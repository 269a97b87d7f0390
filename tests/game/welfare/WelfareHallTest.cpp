/*
 * Drives the welfare hall through a booted game: a test feeds server records in with receive, lets
 * time pass with advance or touches widgets by path, and then reads the model, the sent messages
 * and the screen. The fixture's listeners store fired events in notices, dots and welfareDot, so a
 * test can tell what was announced from what a tab button really displays. Records must arrive
 * before the checks that rest on them, and several tests clear the stored events first so that an
 * old one cannot satisfy a later check. A derived fixture repeats the setup with package and
 * channel settings in place before the game boots.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/WelfareLvData.h"
#include "data/cfg/WelfareOnlineData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_211.h"
#include "data/proto/proto_301.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/operate/OperateCtl.h"
#include "game/sysSet/SysSetCtrl.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareEvent.h"
#include "game/welfare/WelfareTexts.h"
#include "game/welfare/WelfareView.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "sys/EventManager.h"
#include "sys/LayerManager.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using proto::P30101;
using proto::P30103;
using proto::U30102;
using proto::U30104;
using testing::ElementsAre;
using testing::IsEmpty;

// Serves both as the window name for isOpen and as the root of widget paths, as in
// "WelfareHall/Button_3".
constexpr std::string_view kHall = "WelfareHall";

class WelfareHall : public support::InGame {
protected:
    // Functions are unlocked before the world is entered, and the sent list is cleared afterwards,
    // so that login traffic does not count in a test. The listeners come last for the same reason:
    // they hold what is fired from here on.
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        enterWorld();
        peer().clearSent();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        // A tab has no key in dots until one of these two events names it. Indexing a missing key
        // inserts false, so a test that needs proof of a hide event must ask contains first.
        scope.listen(WelfareEvent::SHOW_RED_POINT, [this](int tab) { dots[tab] = true; });
        scope.listen(WelfareEvent::HIDE_RED_POINT, [this](int tab) { dots[tab] = false; });
        // The event serves other functions too, so the atom is compared before the value is kept.
        // welfareDot stays empty until the welfare entry itself is announced.
        scope.listen(MainEvent::CHECK_RED_POINT, [this](const std::string& atom, bool show) {
            if (atom == "fun_open_welfare") welfareDot = show;
        });
    }

    static WelfareCtrl& ctrl() { return *WelfareCtrl::instance; }
    static WelfareModel& model() { return ctrl().getModel(); }
    // Without a tab the controller picks one itself. The view is fetched after settle, once the
    // opening has run its course.
    WelfareView& open(std::optional<int> tab = std::nullopt) {
        ctrl().openView(tab);
        settle();
        return ctrl().view<WelfareView>();
    }
    static std::string tabButton(int tab) { return fmt::format("{}/Button_{}", kHall, tab); }
    /// The titles of the tabs that stand, from the top.
    std::vector<std::string> tabTitles() {
        std::vector<std::string> titles;
        const WelfareView& hall = ctrl().view<WelfareView>();
        // Walks the view's own order and skips tabs without a button, since looking up the text of
        // an absent one would fail. The result therefore checks both presence and order.
        for (const int tab : WelfareView::kTabOrder) {
            if (hall.hasTabButton(tab)) titles.push_back(textOf(tabButton(tab)));
        }
        return titles;
    }
    // Ids are narrowed to the 16 bits the record carries, which keeps the calls free of casts.
    static std::vector<U30102::Claimed> claimed(std::initializer_list<int> ids) {
        std::vector<U30102::Claimed> his;
        for (const int id : ids) his.push_back({static_cast<uint16_t>(id)});
        return his;
    }
    static std::vector<int> rowIds(const WelfareRows& rows) {
        std::vector<int> ids;
        for (const WelfareRow& row : rows) ids.push_back(row.id);
        return ids;
    }
    // Looks at the dot on the button itself, where dots tells what the model announced. The tab
    // must have a button.
    bool tabDot(int tab) { return util::Tools::hasRedPoint(find<engine::Widget>(tabButton(tab))); }
    static bool mainScreenShown() { return sys::LayerManager::instance->getMainUILayer().isVisible(); }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::map<int, bool> dots;
    std::optional<bool> welfareDot;
};

TEST_F(WelfareHall, AsksForTheFiveLinesThenTheFindBackList) {
    ctrl().initData();
    // sentIds keeps the order of sending, so this also checks that the find-back request goes out
    // after the five line requests.
    EXPECT_THAT(peer().sentIds(), ElementsAre(30101, 30101, 30101, 30101, 30101, 21100));
    std::vector<int> types;
    for (const P30101& ask : peer().allSent<P30101>()) types.push_back(ask.type);
    EXPECT_THAT(types, ElementsAre(1, 2, 3, 4, 7));
}

TEST_F(WelfareHall, OnlineTimeCountsEachSecondAndARowBecomesClaimableAtItsMinute) {
    // 290 seconds are 4 minutes 50, ten seconds short of the first row's five minutes.
    receive(U30102{.type = 2, .condition = 290});
    ASSERT_TRUE(model().getData().online);
    EXPECT_EQ(model().getData().online->front().state, WelfareRow::kLocked);
    EXPECT_TRUE(ctrl().isCounting());

    // 290 + 9.5 gives 299 whole seconds. Minutes are rounded down, 299 / 60 = 4, so the row must
    // still be locked.
    advance(9.5);
    EXPECT_EQ(model().getTotalTime(), 299);
    EXPECT_EQ(model().getData().online->front().state, WelfareRow::kLocked) << "4 whole minutes at 299 s";
    // 10.5 seconds have now passed in all, which makes 300 seconds and exactly five minutes. No
    // record arrives in between, so the change of state comes from the local count.
    advance(1);
    EXPECT_EQ(model().getTotalTime(), 300);
    EXPECT_EQ(model().getData().online->front().state, WelfareRow::kClaimable);
    EXPECT_TRUE(dots[WelfareTab::kOnline]);
    EXPECT_TRUE(model().checkAllRed());
    EXPECT_EQ(welfareDot, true);

    // A second report replaces the count; one in which every row is claimed stops it.
    receive(U30102{.type = 2, .condition = 1000, .his = claimed({1})});
    // 1000 plus two whole seconds is 1002. If the first report's timer were still running beside
    // the new one, the total would be higher.
    advance(2.5);
    EXPECT_EQ(model().getTotalTime(), 1002) << "one timer, counting from the second report";
    receive(U30102{.type = 2, .condition = 8000, .his = claimed({1, 2, 3, 4})});
    EXPECT_FALSE(ctrl().isCounting());
    // With the count stopped, three more seconds must leave the reported 8000 as it is.
    advance(3);
    EXPECT_EQ(model().getTotalTime(), 8000);
}

TEST_F(WelfareHall, AClaimMovesItsRowLastAndARefusalEnablesOnlyTheLastClaimsButton) {
    setAttr("role_lev", 100);
    receive(U30102{.type = 1});
    ASSERT_THAT(rowIds(*model().getData().lev),
                testing::ElementsAreArray({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    // at takes a position, not an id: position 2 holds row 3, which needs level 90, and position 3
    // holds row 4, which level 100 does not reach.
    EXPECT_EQ(model().getData().lev->at(2).state, WelfareRow::kClaimable) << "level 90 at 100";
    EXPECT_EQ(model().getData().lev->at(3).state, WelfareRow::kLocked);

    // The controller is handed plain pointers, so these owners keep both buttons alive while
    // replies come in. Both start disabled so that being enabled again can be seen.
    engine::Owned<engine::Button> first = engine::make<engine::Button>();
    engine::Owned<engine::Button> second = engine::make<engine::Button>();
    first->setEnabled(false);
    second->setEnabled(false);
    ctrl().sendReceive(1, 2, first.get());
    ctrl().sendReceive(1, 3, second.get());
    // sent returns the latest message of its type, hence the id of the second claim.
    EXPECT_EQ(sent<P30103>().type, 1);
    EXPECT_EQ(sent<P30103>().id, 3);
    // The refusal names row 2, which was claimed with the first button, yet the second is enabled:
    // the reply's id plays no part in choosing the button.
    receive(U30104{.type = 1, .id = 2, .res = 0});
    EXPECT_FALSE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled()) << "the remembered button is the last claim's";

    // Row 1 was not claimed through sendReceive here. An accepting reply is enough to mark the row
    // and move it from the front to the back, which leaves row 2 first.
    receive(U30104{.type = 1, .id = 1, .res = 1});
    const WelfareRows& rows = *model().getData().lev;
    EXPECT_EQ(rows.back().id, 1);
    EXPECT_EQ(rows.back().state, WelfareRow::kClaimed);
    EXPECT_EQ(rows.front().id, 2);

    // Claims of the sign-in and seven-day lines change nothing here: the server sends those lines again.
    receive(U30102{.type = 3, .condition = 0, .his = claimed({1})});
    // The accepted day 2 is not added to the one recorded day, and no new request goes out either.
    receive(U30104{.type = 3, .id = 2, .res = 1});
    EXPECT_THAT(model().getData().daySign->his, testing::SizeIs(1));
    EXPECT_FALSE(model().isDaySign(2));
    EXPECT_FALSE(hasSent<P30101>());
}

TEST_F(WelfareHall, ShowsSixTabsOpensWhereTheDotsAreAndHidesTheMainScreen) {
    // No tab is passed and no record has come, so the choice is left to the model, which counts an
    // unsigned day as a dot.
    WelfareView& hall = open();
    EXPECT_THAT(tabTitles(), ElementsAre("签  到", "在  线", "等  级", "兑  换",
                                         config::lang[WelfareTexts::kResourceFindTab], "反  馈"));
    EXPECT_EQ(hall.curTab(), WelfareTab::kSign) << "nothing signed yet";
    // The number in the path is the tab's own, not its place on screen: the sign-in tab stands
    // first but is Button_4. The chosen tab's button is disabled.
    EXPECT_FALSE(find<engine::Widget>(tabButton(4)).isEnabled());
    EXPECT_FALSE(mainScreenShown());
    shot("hall");

    tap(tabButton(3));
    EXPECT_EQ(hall.curTab(), WelfareTab::kActivation);
    EXPECT_TRUE(find<engine::Widget>(tabButton(4)).isEnabled());
    EXPECT_FALSE(find<engine::Widget>(tabButton(3)).isEnabled());
    ASSERT_NE(hall.shownPage(), nullptr);

    tap(fmt::format("{}/closeButton", kHall));
    EXPECT_FALSE(isOpen(kHall));
    EXPECT_TRUE(mainScreenShown());
    // Opening again without a tab goes back to the model's choice instead of the activation tab
    // left a moment ago.
    EXPECT_EQ(open().curTab(), WelfareTab::kSign);
    EXPECT_FALSE(find<engine::Widget>(tabButton(4)).isEnabled()) << "only the chosen tab is disabled";
    EXPECT_TRUE(find<engine::Widget>(tabButton(3)).isEnabled());
    tap(fmt::format("{}/closeButton", kHall));

    // A channel's tab that does not stand shows the level page.
    EXPECT_EQ(open(8).curTab(), WelfareTab::kLevel);
    // The hall from the line above is still open here, so this goes through the path that switches
    // a standing view.
    EXPECT_EQ(open(6).curTab(), WelfareTab::kFanKui) << "an open hall changes its tab";
}

TEST_F(WelfareHall, TheTabsCarryTheModelsDotsAtEachShowingAndFollowIt) {
    // Level 60 lies between the first level row at 50 and the second at 70, so exactly one row is
    // claimable.
    setAttr("role_lev", 60);
    receive(U30102{.type = 1});
    receive(U30102{.type = 2, .condition = 290});
    // State 2 means signed with nothing more to take, and one sign-in is short of the first tier,
    // which needs two. Together they leave the sign-in tab without a dot.
    receive(U30102{.type = 3, .condition = 2, .his = claimed({1})});
    receive(U30102{.type = 4, .condition = 1});
    open(2);
    EXPECT_TRUE(tabDot(WelfareTab::kLevel)) << "level 50 reached";
    EXPECT_FALSE(tabDot(WelfareTab::kOnline));
    EXPECT_FALSE(tabDot(WelfareTab::kSign));
    EXPECT_FALSE(tabDot(WelfareTab::kResourceFind));

    // 290 + 10 = 300 seconds, so the open hall must put the dot on its button by the clock alone.
    advance(10);
    EXPECT_TRUE(tabDot(WelfareTab::kOnline)) << "five minutes online, with no reply";
    receive(proto::U21101{.list = {{.group = 3, .gold = 10}}});
    EXPECT_TRUE(tabDot(WelfareTab::kResourceFind));
    tap(fmt::format("{}/closeButton", kHall));

    // Dots that change while the hall is closed are there at the next showing.
    receive(proto::U21101{});
    // State 3 makes the second claim wait. It arrives while no hall is shown, so the dot seen
    // after open must be read from the model and not from an event.
    receive(U30102{.type = 3, .condition = 3, .his = claimed({1})});
    open(1);
    EXPECT_FALSE(tabDot(WelfareTab::kResourceFind));
    EXPECT_TRUE(tabDot(WelfareTab::kSign)) << "the paid claim waits";
    EXPECT_TRUE(tabDot(WelfareTab::kOnline));
}

TEST_F(WelfareHall, ALevelUpMakesARowClaimable) {
    setAttr("role_lev", 60);
    // Row 1 is claimed and row 2 needs level 70, so nothing is claimable at level 60. Clearing
    // dots then makes sure that a level dot can come only from the level change.
    receive(U30102{.type = 1, .his = claimed({1})});
    dots.clear();
    std::optional<WelfareRows> announced;
    scope.listen(WelfareEvent::UPDATE_LEV_BUTTON, [&](const WelfareRows& rows) { announced = rows; });
    setAttr("role_lev", 70);
    ASSERT_TRUE(announced);
    // Row 2 is in front because the claimed row 1 has gone behind the others.
    EXPECT_EQ(announced->front().id, 2);
    EXPECT_EQ(announced->front().state, WelfareRow::kClaimable);
    EXPECT_TRUE(dots[WelfareTab::kLevel]);
}

TEST_F(WelfareHall, ATypedTextIsThereAgainAfterTheHallCloses) {
    open(3);
    type(fmt::format("{}/input_txt", kHall), "ABC");
    tap(fmt::format("{}/closeButton", kHall));
    // The hall comes back on another tab first, so the text has to survive both the closing and a
    // change of page.
    open(6);
    tap(tabButton(3));
    EXPECT_EQ(find<engine::TextField>(fmt::format("{}/input_txt", kHall)).getString(), "ABC");
}

TEST_F(WelfareHall, TheLevelTabGoesOnceEveryLevelRewardIsClaimed) {
    std::vector<U30102::Claimed> all;
    // Ids run from 1 to the table's size, so the test keeps claiming every level row when the
    // table grows.
    for (size_t id = 1; id <= config::WelfareLvData.DATA1.size(); ++id) all.push_back({static_cast<uint16_t>(id)});
    receive(U30102{.type = 1, .his = all});
    receive(U30102{.type = 2});
    // The level tab is asked for by number although its button is gone. The page and the button
    // are decided separately.
    WelfareView& hall = open(1);
    EXPECT_FALSE(hall.hasTabButton(WelfareTab::kLevel));
    EXPECT_EQ(hall.curTab(), WelfareTab::kLevel) << "its page still shows when asked for";
    EXPECT_THAT(tabTitles(), testing::Not(testing::Contains("等  级")));
}

TEST_F(WelfareHall, TheDotsOfTheSignInTabFollowTheDayTheTiersAndThePayment) {
    // state goes in as the condition of the type 3 record, signedDays as that of type 4, and tiers
    // are the tier ids already claimed. red is the dot expected once both records are in.
    struct Case {
        uint32_t state;
        uint32_t signedDays;
        std::vector<int> tiers;
        bool red;
    };
    // The dot is lit by any one of three causes: today not signed, the second claim waiting, or a
    // reached tier not yet claimed. In the last row the first two are ruled out by state 4, so 25
    // sign-ins with tiers 1 to 4 claimed can light it only through tier 5.
    const Case cases[] = {
        {0, 0, {}, true},             // not signed today
        {1, 0, {}, true},             // not signed, payment met
        {2, 1, {}, false},            // signed, nothing more
        {3, 1, {}, true},             // the second claim waits
        {4, 1, {}, false},            // both taken
        {2, 2, {}, true},             // the first tier is reached
        {2, 3, {1}, false},           // and claimed
        {4, 25, {1, 2, 3, 4}, true},  // the fifth is reached
    };
    for (const Case& each : cases) {
        // Both records are replaced in each round before anything is checked, since the dot
        // depends on the two together.
        receive(U30102{.type = 3, .condition = each.state});
        std::vector<U30102::Claimed> tiers;
        for (const int tier : each.tiers) tiers.push_back({static_cast<uint16_t>(tier)});
        receive(U30102{.type = 4, .condition = each.signedDays, .his = tiers});
        // The returned value and the announced event are checked apart, because the tab follows
        // the event.
        EXPECT_EQ(model().updateSignRedPoint(), each.red) << each.state << " " << each.signedDays;
        EXPECT_EQ(dots[WelfareTab::kSign], each.red);
    }
}

TEST_F(WelfareHall, SevenDaysAreClaimedClaimableOrComing) {
    EXPECT_EQ(model().isRewardDay(1), WelfareModel::kComingDay) << "before any record";
    // The condition counts the days reached. With 3 reached and 1 and 2 claimed, day 3 is
    // claimable and day 5 is still to come.
    receive(U30102{.type = 7, .condition = 3, .his = claimed({1, 2})});
    EXPECT_EQ(model().isRewardDay(2), WelfareModel::kClaimedDay);
    EXPECT_EQ(model().isRewardDay(3), WelfareModel::kClaimableDay);
    EXPECT_EQ(model().isRewardDay(5), WelfareModel::kComingDay);
    EXPECT_TRUE(model().isHaveSevenRedPoint());
    // All seven days are reached but the seventh is unclaimed, so reaching the last day does not
    // count as finishing.
    receive(U30102{.type = 7, .condition = 7, .his = claimed({1, 2, 3, 4, 5, 6})});
    EXPECT_FALSE(model().isAllSevenSign());
    receive(U30102{.type = 7, .condition = 7, .his = claimed({1, 2, 3, 4, 5, 6, 7})});
    EXPECT_TRUE(model().isAllSevenSign());
    EXPECT_FALSE(model().isHaveSevenRedPoint());
}

TEST_F(WelfareHall, FindBackAndShareStatesMoveTheirDots) {
    receive(proto::U21101{.list = {{.group = 1, .gold = 20}}});
    EXPECT_TRUE(dots[WelfareTab::kResourceFind]);
    // A record with an empty list takes the dot away again.
    receive(proto::U21101{});
    EXPECT_FALSE(dots[WelfareTab::kResourceFind]);
    receive(proto::U12052{.state = 0});
    // Without this check the next line would pass even if no event had come, as indexing would
    // insert false.
    ASSERT_TRUE(dots.contains(WelfareTab::kFbShare));
    EXPECT_FALSE(dots[WelfareTab::kFbShare]) << "the share tab never has a dot";
    EXPECT_NE(model().checkTab(), WelfareTab::kFbShare);

    receive(proto::U12050{.state1 = 1, .state2 = 0});
    ASSERT_TRUE(ctrl().getAssessFbData());
    EXPECT_EQ(ctrl().getAssessFbData()->state1, 1);
    // The share counts as done at once: the status is true with no reply received.
    ctrl().shareSuccess();
    EXPECT_TRUE(hasSent<proto::P12058>());
    EXPECT_EQ(model().getNowShareStatus(), true);
}

TEST_F(WelfareHall, AGiftCodeIsSentAsTypedAndTheFieldEmptiesAtOnce) {
    open(3);
    EXPECT_FALSE(isShown(fmt::format("{}/pasteBtn", kHall))) << "no package version";
    // The mix of letters, a hyphen, a space and a multi-byte character shows that the code is
    // neither trimmed nor changed on its way.
    type(fmt::format("{}/input_txt", kHall), "VIP-2026 码");
    tap(fmt::format("{}/sureBtn", kHall));
    EXPECT_EQ(sent<proto::P30105>().id, "VIP-2026 码");
    EXPECT_EQ(find<engine::TextField>(fmt::format("{}/input_txt", kHall)).getString(), "");
    // The field was emptied by the first tap, before any reply, so this second tap sends an empty
    // code.
    tap(fmt::format("{}/sureBtn", kHall));
    EXPECT_EQ(countSent<proto::P30105>(), 2);
    EXPECT_EQ(sent<proto::P30105>().id, "") << "an empty code is sent too";
    shot("giftCode");

    // Results 0 and 2 stay silent. Only result 1 is answered with a notice.
    receive(proto::U30106{.res = 0});
    receive(proto::U30106{.res = 2});
    EXPECT_THAT(notices, IsEmpty());
    receive(proto::U30106{.res = 1});
    EXPECT_THAT(notices, ElementsAre(config::lang[WelfareTexts::kRedeemed]));
}

TEST_F(WelfareHall, APasteTakesAClipboardTextShorterThanFiftyBytesOnce) {
    open(3);
    // Counted after the page has been shown once, so its clipboard listener is included and going
    // back and forth must not add another.
    const size_t listeners = sys::EventManager::instance->getListenerCount();
    for (int i = 0; i < 3; ++i) {
        tap(tabButton(6));
        tap(tabButton(3));
    }
    EXPECT_EQ(sys::EventManager::instance->getListenerCount(), listeners)
        << "one clipboard listener however often shown";
    const std::string field = fmt::format("{}/input_txt", kHall);
    // Sixteen characters of three bytes and one of a single byte: 16 * 3 + 1 = 49. The limit
    // counts bytes, so 17 characters already come close to it.
    const std::string fortyNine = "一二三四五六七八九十一二三四五六A";
    ASSERT_EQ(fortyNine.size(), 49u);
    sys::fire(GameEvent::ON_CLIPBOARD_STR_RETURN, fortyNine);
    EXPECT_EQ(find<engine::TextField>(field).getString(), fortyNine);
    // A refused text leaves the field as it was instead of clearing it.
    sys::fire(GameEvent::ON_CLIPBOARD_STR_RETURN, fortyNine + "B");
    EXPECT_EQ(find<engine::TextField>(field).getString(), fortyNine) << "50 bytes are refused";
    // An empty text is under the limit and is taken like any other, which empties the field.
    sys::fire(GameEvent::ON_CLIPBOARD_STR_RETURN, std::string());
    EXPECT_EQ(find<engine::TextField>(field).getString(), "");
}

TEST_F(WelfareHall, TheSettingsFeedbackEntryOpensTheFeedbackTabWhichSendsTheText) {
    // The hall last showed the online tab, so finding the feedback tab below proves that the
    // settings entry chose it.
    open(2);
    tap(fmt::format("{}/closeButton", kHall));
    SysSetCtrl::instance->openView();
    settle();
    tap("SysSetView/Button_20_0_0");
    WelfareView& hall = ctrl().view<WelfareView>();
    EXPECT_EQ(hall.curTab(), WelfareTab::kFanKui);
    EXPECT_FALSE(isOpen("SysSetView"));
    // The gift code page uses the same field and button names. Which page is shown decides what
    // the button sends, here a P12043 and not a P30105.
    type(fmt::format("{}/input_txt", kHall), "背包整理按钮太小了");
    shot("feedback");
    tap(fmt::format("{}/sureBtn", kHall));
    EXPECT_EQ(sent<proto::P12043>().msg, "背包整理按钮太小了");
    EXPECT_EQ(find<engine::TextField>(fmt::format("{}/input_txt", kHall)).getString(), "");
}

// The close button stands over the world's corner, which a tap that gets there walks to or finds blocked.
TEST_F(WelfareHall, ADoubleTapOnTheCloseButtonLeavesTheWorldUnderItAlone) {
    open();
    const engine::Node& close = find(fmt::format("{}/closeButton", kHall));
    // The point is worked out as a plain value while the hall is open, because the button cannot
    // be asked for it once the hall has closed.
    const engine::Vec2 point = close.getNodeToScreen() * close.getContentSize().center();
    // A tap that reaches the world shows in one of two ways: the character is no longer idle, or a
    // notice says that the way is blocked.
    const auto worldTook = [this] { return !OperateCtl::instance->isIdle() || !notices.empty(); };
    notices.clear();

    support::tapAt(point);
    // The hall is already closed 0.15 seconds after the first tap, so the second has no button of
    // the hall to land on and must be held back by its timing.
    advance(0.15);
    ASSERT_FALSE(isOpen(kHall));
    support::tapAt(point);
    advance(0.5);
    EXPECT_FALSE(worldTook()) << "the second tap of the double tap";

    // Half a second after the second tap the same point works again, which shows that the hold is
    // short and does not block the spot for good.
    support::tapAt(point);
    advance(0.1);
    EXPECT_TRUE(worldTook()) << "a tap of its own, later";
}

TEST_F(WelfareHall, WhileTheFunctionIsLockedTheWelfareButtonHasNoDot) {
    // The setup unlocked everything, so a level of 999 is set to lock this one function again.
    config::edit(config::FunOpenData).DATA1["fun_open_welfare"] = {config::UnlockType::Level, 999};
    receive(U30102{.type = 3, .condition = 0});
    // The record just received is one that would light the sign-in dot in an unlocked hall.
    // Clearing here leaves only what checkAllRed announces, and contains then shows that it
    // announced nothing for the tab.
    dots.clear();
    EXPECT_FALSE(model().checkAllRed());
    EXPECT_EQ(welfareDot, false);
    EXPECT_FALSE(dots.contains(WelfareTab::kSign)) << "no test runs";
}

TEST_F(WelfareHall, AClaimBeforeItsLineIsReportedLeavesTheLineUnreported) {
    std::optional<WelfareRows> announced;
    scope.listen(WelfareEvent::UPDATE_LEV_BUTTON, [&](const WelfareRows& rows) { announced = rows; });
    receive(U30104{.type = 1, .id = 1, .res = 1});
    ASSERT_TRUE(announced);
    // The announcement still goes out, with an empty list, while the stored line stays unset. An
    // empty stored line would be hard to tell from one with all rewards claimed, which removes the
    // tab.
    EXPECT_THAT(*announced, IsEmpty());
    EXPECT_FALSE(model().getData().lev);
    EXPECT_TRUE(open(1).hasTabButton(WelfareTab::kLevel)) << "nothing was claimed that the hall knows of";
}

TEST_F(WelfareHall, AClaimOfARowThatIsNotThereStillSortsAnnouncesAndChecks) {
    // 400 seconds are six whole minutes, so the first row is claimable before the reply comes.
    receive(U30102{.type = 2, .condition = 400});
    std::optional<WelfareRows> announced;
    scope.listen(WelfareEvent::UPDATE_ONLINE_BUTTON, [&](const WelfareRows& rows) { announced = rows; });
    // Emptied so that the value checked below has to come from the reply to row 99, an id outside
    // the line's four rows.
    welfareDot.reset();
    receive(U30104{.type = 2, .id = 99, .res = 1});
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->front().state, WelfareRow::kClaimable);
    EXPECT_EQ(welfareDot, true);
}

/// A package that can paste, on a channel whose rebate, rating, fan-page and share tabs stand.
class WelfareChannelHall : public WelfareHall {
protected:
    void SetUp() override {
        // Both settings are stored before the base setup boots the game, so they are in place
        // whenever it reads them.
        settings.set("PackageVersion", "2");
        settings.set("WelfareChannels", "7, 0");
        WelfareHall::SetUp();
    }
};

TEST_F(WelfareChannelHall, ShowsTheChannelsTabsAndThePasteButton) {
    WelfareView& hall = open(7);
    // The six usual tabs plus the four of the channel. Tab 7 has a button here, so asking for it
    // shows its own page rather than the level page.
    EXPECT_THAT(tabTitles(), testing::SizeIs(10));
    EXPECT_EQ(hall.curTab(), WelfareTab::kFanHuan);
    ASSERT_NE(hall.shownPage(), nullptr);
    shot("rebate");
    tap(tabButton(3));
    EXPECT_TRUE(isShown(fmt::format("{}/pasteBtn", kHall)));
    shot("paste");
}

}  // namespace
}  // namespace game
