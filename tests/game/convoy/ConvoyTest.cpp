/*
 * Plays the convoy from the window at the start to the hand-in at the end. Tests act as the
 * server: they feed messages to the client with receive() and inspect the requests it sends. The
 * escort record U16902 steers nearly everything, as its colour, plays, blessings and timeout
 * decide which window shows, whether the role walks and what is refused. Work is spread over
 * frames, so settle() or runUntil() stands between a cause and its check. Notices gather in one
 * list, which tests empty before the step they examine.
 */
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/DungeonData.h"
#include "data/cfg/EscortData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_169.h"
#include "data/proto/proto_204.h"
#include "data/table/Table.h"
#include "engine/scene/RadialProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "game/GameEvent.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/boss/rankBoss/RankBossCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/convoy/ConvoyRules.h"
#include "game/convoy/ConvoyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenTexts.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/Escort.h"
#include "game/scene/RoleStatusEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/ShopCtrl.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "sys/ModuleManager.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kWindow = "ConvoyView";
constexpr std::string_view kPanel = "ConvoySceneView";
constexpr int kToken = 4000006;
constexpr int kLevel = 120;
constexpr std::string_view kEscortingNow = "notice_escort_now";

class Escort : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        setAttr("role_lev", kLevel);
        // The bag starts empty, which the counts of tokens held, such as "(0/1)", rely on.
        receive(support::bagOf({}));
        // Notices arrive through two events with different payloads; both go into one list in the
        // order they come.
        _scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                      [this](const ChannelNotice& notice) { _notices.push_back(notice.contens); });
        _scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE,
                      [this](const AtomNotice& notice) { _notices.push_back(notice.atom); });
    }
    void TearDown() override {
        // The listeners end before the client does, so nothing raised while it shuts down reaches
        // them.
        _scope.end();
        InGame::TearDown();
    }

    static const config::EscortRoad& road() { return config::escortRoad(); }
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    static engine::Vec2 startPoint() {
        return {static_cast<float>(road().start_x), static_cast<float>(road().start_y)};
    }
    // Dereferences the lookup, so the end NPC must stand on the end map in the tables.
    static engine::Vec2 endPoint() { return *convoy::findNpcPos(road().end_scene, road().end_npc); }

    // Sends the record as the server would. The timeout is a point in server time, not a duration,
    // and 0 means that no escort runs: 75 seconds left is sent as now + 75, while the default
    // sends a plain 0.
    void record(uint8_t color, int64_t secondsLeft = 0, uint8_t blessings = 0, uint8_t played = 0) {
        receive(proto::U16902{.escort_color = color,
                              .play_times = played,
                              .bless_cnt = blessings,
                              .timeout = secondsLeft == 0 ? 0u : static_cast<uint32_t>(now() + secondsLeft)});
        settle();
    }
    // The role has to stand on the start map, within 200 pixels of the start, before the window is
    // asked for. The default offset of 100 meets that; a test that wants a refusal has to place
    // the role itself.
    void openAtStart(uint8_t color, engine::Vec2 offset = {100, 0}) {
        changeScene(road().start_scene, startPoint() + offset);
        settle();
        record(color);
        ConvoyCtrl::instance->openView();
        settle();
    }
    void runDoubleEscort() {
        const auto row = std::ranges::find(config::ActiveHallData.DATA1, config::ACTIVITY::ACT_TYPE_CONVOY,
                                           &config::ActivityRow::type);
        // A missing row ends this helper but not the calling test, which runs on with the failure
        // recorded.
        ASSERT_NE(row, config::ActiveHallData.DATA1.end());
        receive(proto::U16800{{.act_id = proto::fit(row->id),
                               .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE,
                               .end_ts = proto::fit(now() + 600)}});
    }
    bool enabled(std::string_view path) { return find<engine::Button>(path).isEnabled(); }
    // Hands the list over and leaves an empty one behind, so a call whose result is dropped serves
    // to forget earlier notices.
    std::vector<std::string> takeNotices() { return std::exchange(_notices, {}); }

    std::vector<std::string> _notices;
    sys::Scope _scope;
};

// The window ----------------------------------------------------------------------------------------------------------

TEST_F(Escort, TheWindowOpensNearTheStartOnlyAndClosesOnceTheRoleLeavesIt) {
    // 250 pixels is outside the start area of 200, so the window must stay closed and no record be
    // asked for.
    changeScene(road().start_scene, startPoint() + engine::Vec2{250, 0});
    settle();
    // Requests sent while entering the world are dropped, or an earlier P16901 would spoil the
    // check below.
    peer().clearSent();
    ConvoyCtrl::instance->openView();
    settle();
    EXPECT_FALSE(isOpen(kWindow));
    EXPECT_FALSE(hasSent<proto::P16901>());

    openAtStart(3, {150, 0});
    ASSERT_TRUE(isOpen(kWindow));
    EXPECT_TRUE(hasSent<proto::P16901>()) << "a fresh record for the window";

    // 150 on both axes makes a distance of about 212, just outside. Moving the role is not enough;
    // the change of status makes the window look at the distance.
    role().setLayerPos(startPoint() + engine::Vec2{150, 150});
    sys::fire(RoleStatusEvent::RoleStatusChange, LtStateType::STAND);
    settle();
    EXPECT_FALSE(isOpen(kWindow));
}

TEST_F(Escort, CardsTellTheCurrentPaintingsExperienceDoubledInThePeriod) {
    std::vector<OpenedView> told;
    // Listening starts before the window opens, because the event is fired during the opening.
    _scope.listen(MainEvent::OPEN_VIEW, [&](const OpenedView& opened) { told.push_back(opened); });
    openAtStart(4);
    ASSERT_TRUE(isOpen(kWindow));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, 2);
    EXPECT_EQ(told[0].id, Value(2242)) << "as the tutorial hears of it";
    // The expected line comes from the same experience rule as the shipped tables feed, so it
    // follows them when they change.
    const auto expLine = [](int color, bool doubled) {
        return config::lang.format(ConvoyTexts::kCardExp, convoy::escortExp(kLevel, color, doubled));
    };
    EXPECT_EQ(textOf("ConvoyView/item2/expText"), expLine(4, false));
    EXPECT_TRUE(isShown("ConvoyView/item2/expText"));
    EXPECT_FALSE(isShown("ConvoyView/item1/expText")) << "only the current painting tells";
    EXPECT_TRUE(isShown("title_2"));
    EXPECT_FALSE(isShown("title_1"));
    EXPECT_FALSE(isShown("doubleText"));
    // The record says that nothing was played today, which leaves three escorts.
    EXPECT_EQ(textOf("concoyTimeText"), "3");
    shot("window");

    tap("Button_10");
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang[ConvoyTexts::kRules]));
    closeOpenedWindows();
    // The window is closed before the period begins and opened again after it, so its cards are
    // filled anew with doubled experience.
    if (isOpen(kWindow)) tap("Button_1");
    runDoubleEscort();
    ConvoyCtrl::instance->openView();
    settle();
    EXPECT_EQ(textOf("ConvoyView/item2/expText"), expLine(4, true));
    EXPECT_TRUE(isShown("doubleText"));
}

TEST_F(Escort, ThePickerRunsFromTheNextColourToTheTopWithItsCost) {
    openAtStart(3);
    // Names are indexed by colour - 3: the picker starts at the next colour, 4, which is entry 1,
    // and the top colour 6 is entry 3.
    EXPECT_EQ(textOf("colorText"), config::lang[ConvoyTexts::kColorNames[1]]);
    EXPECT_EQ(textOf("itemNumText"), "(0/1)");
    EXPECT_FALSE(enabled("prevBtn"));
    tap("nextBtn");
    EXPECT_EQ(textOf("itemNumText"), "(0/3)");
    EXPECT_TRUE(enabled("prevBtn"));
    tap("nextBtn");
    EXPECT_EQ(textOf("itemNumText"), "(0/6)");
    EXPECT_FALSE(enabled("nextBtn"));
    EXPECT_EQ(textOf("colorText"), config::lang[ConvoyTexts::kColorNames[3]]);

    // A new record resets the picker. From 5 the top is the one colour left, so both arrows are
    // off and the cost is that of 5 to 6.
    record(5);
    EXPECT_FALSE(enabled("prevBtn"));
    EXPECT_FALSE(enabled("nextBtn"));
    EXPECT_EQ(textOf("itemNumText"), "(0/3)");

    // At the top there is nothing to upgrade to: the cost is a bare 0, and the name stays at the
    // top colour.
    record(6);
    EXPECT_FALSE(enabled("prevBtn"));
    EXPECT_FALSE(enabled("nextBtn"));
    EXPECT_FALSE(enabled("upColorBtn"));
    EXPECT_EQ(textOf("itemNumText"), "0");
    EXPECT_EQ(textOf("colorText"), config::lang[ConvoyTexts::kColorNames[3]]);
}

TEST_F(Escort, AnUpgradeShortOfTokensBuysThemAndTriesOnceMoreWhenTheyCome) {
    openAtStart(3);
    // The bag holds no token, so the tap leads to a purchase and no upgrade is sent. The update
    // with one token then sets off the upgrade without another tap.
    tap("upColorBtn");
    EXPECT_FALSE(hasSent<proto::P16903>());
    receive(proto::U16003{2, {support::itemEntry(900, kToken, 1)}});
    settle();
    EXPECT_EQ(sent<proto::P16903>().color, 4) << "the retry after the purchase";
    EXPECT_EQ(textOf("itemNumText"), "(1/1)");

    peer().clearSent();
    // Two steps move the target from 4 to 6, which costs 6 tokens while the bag holds 1.
    tap("nextBtn");
    tap("nextBtn");
    tap("upColorBtn");
    // The quick purchase notes how many tokens were held when it opened, which shows whether it
    // was opened again.
    EXPECT_EQ(ShopCtrl::instance->quickData()->hasNum, 1);
    receive(proto::U16003{2, {support::itemEntry(900, kToken, 4)}});
    settle();
    EXPECT_EQ(ShopCtrl::instance->quickData()->hasNum, 4) << "still short, the retry buys again";
    // The tokens now suffice, but the single retry was spent when 4 arrived, so the upgrade waits
    // for a tap.
    receive(proto::U16003{2, {support::itemEntry(900, kToken, 6)}});
    settle();
    EXPECT_FALSE(hasSent<proto::P16903>()) << "but one retry is all";
    tap("upColorBtn");
    EXPECT_EQ(sent<proto::P16903>().color, 6);

    peer().clearSent();
    receive(proto::U16003{2, {support::itemEntry(900, kToken, 2)}});
    settle();
    // Tapping the box turns automatic buying off. With 2 tokens for a cost of 6, the upgrade then
    // ends in a notice instead of a purchase.
    tap("autoBuyBox");
    takeNotices();
    tap("upColorBtn");
    EXPECT_THAT(takeNotices(), ElementsAre(config::lang[CommonTexts::kNotInBag]));
    EXPECT_FALSE(hasSent<proto::P16903>());
}

TEST_F(Escort, AStartBelowTheTopOutsideThePeriodAsksTwice) {
    openAtStart(3);
    tap("Button_11");
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang[ConvoyTexts::kNotDoubled]));
    // The two questions come one after the other, first the period, then the colour. The request
    // goes out after the second consent and closes the window.
    tap("sureBtn");
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang[ConvoyTexts::kNotTopColor]));
    EXPECT_FALSE(hasSent<proto::P16904>());
    tap("sureBtn");
    EXPECT_EQ(countSent<proto::P16904>(), 1);
    EXPECT_FALSE(isOpen(kWindow));

    runDoubleEscort();
    openAtStart(6);
    tap("Button_11");
    // Sent requests were not cleared, so the count of 2 includes the start above.
    EXPECT_EQ(countSent<proto::P16904>(), 2) << "the top colour in the period starts at once";
    EXPECT_FALSE(isOpen(kWindow));
}

TEST_F(Escort, AStartIsRefusedWhileEscortingAndOnceTheDayIsUsedUp) {
    openAtStart(3);
    // All escorts of the day are played but none is running, so the refusal can come from the
    // daily count alone.
    record(3, 0, 0, convoy::kEscortsADay);
    EXPECT_EQ(textOf("concoyTimeText"), "0");
    takeNotices();
    tap("Button_11");
    EXPECT_THAT(takeNotices(), ElementsAre(config::lang[ConvoyTexts::kEscortsUsedUp]));
    // The count of plays is back at 0 here, so this time the running escort is what refuses the
    // start.
    record(3, 600);
    tap("Button_11");
    EXPECT_THAT(takeNotices(), Contains(std::string(kEscortingNow)));
    EXPECT_FALSE(hasSent<proto::P16904>());
}

// The road ------------------------------------------------------------------------------------------------------------

TEST_F(Escort, EscortingOpensThePanelAndWalksToTheEndWhereItHandsIn) {
    // The role begins 160 pixels from the dealer, so a short walk on one map leads to the hand-in.
    changeScene(road().end_scene, endPoint() + engine::Vec2{160, 0});
    settle();
    record(4, 600);
    ASSERT_TRUE(isOpen(kPanel));
    EXPECT_TRUE(OperateCtl::instance->isFindingWay());
    runUntil([&] { return hasSent<proto::P16907>(); }, 10);
    EXPECT_FALSE(hasSent<proto::P12024>()) << "no fly shoes";

    // A timeout of 0 ends the escort, and the panel closes with it.
    record(4, 0);
    EXPECT_FALSE(isOpen(kPanel));
}

TEST_F(Escort, AWalkThroughTheGateGoesOnOnTheEndMapAndHandsIn) {
    changeScene(road().start_scene, startPoint());
    settle();
    record(4, 600);
    ASSERT_TRUE(OperateCtl::instance->isFindingWay());
    // Through the gate: the server lands the role where the end map lets travellers in.
    const config::Point gate = config::MapData.scene.at(road().end_scene).revive;
    // The test plays the server's part in the change of map. The client must take the walk up
    // again by itself on the new map, without a further record.
    changeScene(road().end_scene, engine::Vec2{static_cast<float>(gate.x), static_cast<float>(gate.y)});
    settle();
    runUntil([&] { return hasSent<proto::P16907>(); }, 60);
    EXPECT_TRUE(hasSent<proto::P16907>());
    const float apart = role().getPixelPos().distance(endPoint());
    EXPECT_LT(apart, 100) << "at the dealer";
    EXPECT_GT(apart, 40) << "beside the dealer, not on him";
}

TEST_F(Escort, ThePanelLeavesTheChatChannelMenuClear) {
    record(4, 600);
    ASSERT_TRUE(isOpen(kPanel));
    tap("Button_2");
    ASSERT_TRUE(isShown("macChannelBox"));
    // Turns a node's own box into screen coordinates. The buttons and the menu may have different
    // parents, so their local boxes could not be compared.
    const auto onScreen = [](const engine::Node& node) {
        return node.getNodeToScreen().bounds({{}, node.getContentSize()});
    };
    for (const std::string_view button : {"wineBtn", "findWayBtn"}) {
        EXPECT_FALSE(onScreen(find(button)).intersects(onScreen(find("macChannelBox")))) << button;
    }
    shot("channelMenu");
    tap("macBangpai");
    EXPECT_FALSE(isShown("macChannelBox")) << "a channel of the menu takes the tap";
}

TEST_F(Escort, ArrivingAfterTheTimeHasRunOutHandsNothingIn) {
    changeScene(road().end_scene, endPoint() + engine::Vec2{160, 0});
    settle();
    receive(proto::U16902{.escort_color = 4, .timeout = static_cast<uint32_t>(now() - 5)});
    settle();
    EXPECT_TRUE(ConvoyCtrl::instance->getConvoyStatus()) << "past its time, until the server says 0";
    ASSERT_TRUE(isOpen(kPanel));
    EXPECT_EQ(textOf("convoyTimeText"), "00:00");
    // Waits for the end of the walk, since no hand-in is expected that could serve as the sign of
    // arrival.
    runUntil([] { return !OperateCtl::instance->isFindingWay(); }, 10);
    EXPECT_FALSE(hasSent<proto::P16907>());
}

TEST_F(Escort, ABlessingLeavesTheWalkAloneAndAnyOtherRecordStartsItAgain) {
    record(4, 600, 0);
    ASSERT_TRUE(OperateCtl::instance->isFindingWay());
    // The walk is stopped by hand, so whether the next record starts it again can be seen.
    OperateCtl::instance->clearOperate();
    // The count rises from 0 to 1, which is a blessing, so the role stays where it is. The same
    // record once more is no blessing and sends the role off again.
    record(4, 600, 1);
    EXPECT_FALSE(OperateCtl::instance->isFindingWay());
    record(4, 600, 1);
    EXPECT_TRUE(OperateCtl::instance->isFindingWay());
}

TEST_F(Escort, ThePanelCountsDownAndTheInvitationRestsUnderItsMask) {
    record(4, 75);
    ASSERT_TRUE(isOpen(kPanel));
    EXPECT_EQ(textOf("convoyTimeText"), "01:15");
    shot("panel");

    auto& mask = find<engine::RadialProgress>("wineBtn/wineMask");
    tap("wineBtn");
    EXPECT_EQ(countSent<proto::P16905>(), 1);
    // The first sample is taken right after the press, when the mask is full. Then 45 ticks pass
    // per second of rest, and the mask loses 20 points each time, so the rest takes five seconds.
    std::vector<float> shown{mask.getPercentage()};
    for (int second = 1; second <= road().bless_cd; ++second) {
        tick(45);
        shown.push_back(mask.getPercentage());
        // This press falls into the rest, with the mask at 60, and must neither send a request nor
        // start the rest anew.
        if (second == 2) tap("wineBtn");
    }
    EXPECT_THAT(shown, ElementsAre(100, 80, 60, 40, 20, 0));
    EXPECT_EQ(countSent<proto::P16905>(), 1) << "a press during the rest sends nothing";
    tap("wineBtn");
    EXPECT_EQ(countSent<proto::P16905>(), 2);

    // The record carries as many blessings as the road allows, so the button is off even though no
    // rest is running.
    record(4, 3, road().bless);
    EXPECT_EQ(textOf("convoyTimeText"), "00:03");
    EXPECT_FALSE(enabled("wineBtn")) << "the blessings are full";
}

TEST_F(Escort, TheRoadToTheStartIsRefusedWhileEscorting) {
    record(4, 600);
    // The walk that the record started is cleared, or it would be taken for one to the start
    // point.
    OperateCtl::instance->clearOperate();
    takeNotices();
    ConvoyCtrl::instance->finConvoyStartWay();
    EXPECT_THAT(takeNotices(), ElementsAre(std::string(kEscortingNow)));
    EXPECT_FALSE(OperateCtl::instance->isFindingWay());

    record(4, 0);
    ConvoyCtrl::instance->finConvoyStartWay();
    // The road to the start may be walked or flown, so either sign will do.
    EXPECT_TRUE(OperateCtl::instance->isFindingWay() || hasSent<proto::P12024>()) << "off to the start";
}

// What the escort holds -----------------------------------------------------------------------------------------------

TEST_F(Escort, WhileEscortingNoDungeonBossFlightTaskJumpOrCommandTipTakesThePlayerOffTheRoad) {
    record(4, 600);
    // With the walk stopped, the attempts below start from an idle role, and a route found later
    // must come from the call under test.
    OperateCtl::instance->clearOperate();
    takeNotices();

    EXPECT_EQ(SceneCtl::instance->sendFlyShoes(1001, {2000, 2000}), false);
    EXPECT_THAT(takeNotices(), ElementsAre(config::lang[SceneTexts::kEscorting]));

    OperateCtl::instance->doFindWayToScenePos(1001, {2000, 2000}, {.useFlyShoes = true});
    EXPECT_FALSE(hasSent<proto::P12024>()) << "every route is walked";
    EXPECT_TRUE(OperateCtl::instance->isFindingWay());
    OperateCtl::instance->clearOperate();

    const config::DungeonRow& dungeon = config::DungeonData.dungeon.begin()->second.front();
    FuBenMainCtrl::instance->enterFuben(dungeon);
    RankBossCtrl::instance->challengeRankBoss(1);
    // The dungeon and the boss are refused with the same text, one notice for each attempt.
    EXPECT_THAT(takeNotices(), ElementsAre(config::lang[FuBenTexts::kNoEntryWhileEscorting],
                                           config::lang[FuBenTexts::kNoEntryWhileEscorting]));
    EXPECT_FALSE(hasSent<proto::P20402>());

    EXPECT_FALSE(OperateCtl::instance->doTask(10001));
    // The same tap and the same five ticks do make the role jump at the end of the test, so the
    // wait here is long enough to tell a refusal from a late jump.
    tap("jumpButton");
    tick(5);
    EXPECT_FALSE(role().isJump());

    receive(proto::U16003{2, {support::itemEntry(3, support::kPurseItem, 4)}});
    settle();
    EXPECT_FALSE(isShown("NoticeTipUI")) << "the command tips hide";
    // Ending the escort must bring back a tip that arrived while tips were hidden, without a new
    // item.
    record(4, 0);
    EXPECT_TRUE(isShown("NoticeTipUI")) << "and come back with the escort's end";
    tap("jumpButton");
    tick(5);
    EXPECT_TRUE(role().isJump());
}

TEST_F(Escort, ARestartEndsTheHoldWithTheRecord) {
    record(4, 600);
    ASSERT_TRUE(escortFlags.escorting);
    sys::ModuleManager::instance->stopAllModule();
    EXPECT_FALSE(escortFlags.escorting);
    // Starting the modules again doesn't restore the hold; that takes a new record from the
    // server.
    sys::ModuleManager::instance->startAllModule();
    EXPECT_FALSE(escortFlags.escorting);
}

// Blessings and ends --------------------------------------------------------------------------------------------------

TEST_F(Escort, NobodyBlessesTheirOwnEscort) {
    // The role's own id is stopped in the client with a notice, so no request goes out. A
    // different id is passed on unchanged.
    ConvoyCtrl::instance->sendBless(roleVo().id);
    EXPECT_THAT(takeNotices(), ElementsAre(config::lang[ConvoyTexts::kBlessingOneself]));
    EXPECT_FALSE(hasSent<proto::P16906>());
    ConvoyCtrl::instance->sendBless(Int64{.high = 1, .low = 77});
    EXPECT_EQ(sent<proto::P16906>().rid, (Int64{.high = 1, .low = 77}));
}

TEST_F(Escort, AnAbandonedEscortOnlySaysSo) {
    receive(proto::U16909{.escort_result = proto::U16909::kAbandoned});
    settle();
    EXPECT_THAT(takeNotices(), ElementsAre(config::lang[ConvoyTexts::kAbandoned]));
    EXPECT_FALSE(isOpen("SettlementConvoyView"));
}

TEST_F(Escort, AContinueOpensTheWindowAtTheNextArrivalOnTheStartMap) {
    record(3, 0, 0, 1);
    changeScene(road().start_scene, startPoint() + engine::Vec2{100, 0});
    settle();
    EXPECT_FALSE(isOpen(kWindow)) << "arriving alone opens nothing";

    // The role leaves the start map first, so that coming back counts as a new arrival.
    changeScene(1001);
    settle();
    // Accepting sends its request at once and keeps the wish to open the window until the role
    // lands on the start map.
    ConvoyCtrl::instance->acceptConvoy();
    EXPECT_TRUE(hasSent<proto::P16900>());
    changeScene(road().start_scene, startPoint() + engine::Vec2{100, 0});
    settle();
    EXPECT_TRUE(isOpen(kWindow));

    role().setLayerPos(startPoint() + engine::Vec2{600, 0});
    sys::fire(RoleStatusEvent::RoleStatusChange, LtStateType::STAND);
    settle();
    EXPECT_FALSE(isOpen(kWindow)) << "far from the start, the first change of state closes it";

    changeScene(1001);
    settle();
    ConvoyCtrl::instance->acceptConvoy();
    // The wish alone is not enough: the role lands 600 pixels away, outside the area, and the
    // window stays closed.
    changeScene(road().start_scene, startPoint() + engine::Vec2{600, 0});
    settle();
    EXPECT_FALSE(isOpen(kWindow)) << "landing far from the start";
}

TEST_F(Escort, TheRoadToTheStartOpensTheWindowOnArrivalWithinTheStartArea) {
    // On the road that passes the keeper.
    changeScene(road().start_scene, engine::Vec2{7640, 5100});
    settle();
    record(3);
    ConvoyCtrl::instance->finConvoyStartWay();
    runUntil([] { return isOpen(kWindow); }, 10);
    EXPECT_TRUE(isOpen(kWindow));
    tap("Button_1");

    // An NPC that stands away from the start point leads to no window.
    for (config::NpcPlacement& npc : config::edit(config::MapData).npc[road().start_scene]) {
        // Only the NPC moves in the table; the road's start point stays where it was. Walking to
        // the keeper then ends outside the start area.
        if (npc.npc_id == road().start_npc) npc = {.npc_id = npc.npc_id, .x = 7300, .y = 4500};
    }
    ConvoyCtrl::instance->finConvoyStartWay();
    // No window is expected, so the wait goes by the end of the walk, and the distance proves that
    // the role did arrive.
    runUntil([] { return !OperateCtl::instance->isFindingWay(); }, 10);
    settle();
    EXPECT_LT(role().getPixelPos().distance({7300, 4500}), 100) << "arrived";
    EXPECT_FALSE(isOpen(kWindow));
}

TEST_F(Escort, ANewDayAsksForTheRecord) {
    peer().clearSent();
    sys::fire(GameEvent::CROSS_DAY_EVENT, 1, 2);
    EXPECT_TRUE(hasSent<proto::P16901>());
}

/// A client logged in whose main screen has not opened yet.
class EscortBeforePlay : public support::LoggedIn {};

// The record comes in before there is a scene to walk in or a screen for the panel. It must be
// kept and take effect once the world is entered, without being sent again.
TEST_F(EscortBeforePlay, ARecordBeforeTheMainScreenWaitsForIt) {
    receive(
        proto::U16902{.escort_color = 4, .timeout = static_cast<uint32_t>(sys::Time::instance->getServerTime() + 600)});
    settle();
    EXPECT_FALSE(isOpen(kPanel));
    enterWorld({{"role_lev", kLevel}});
    settle();
    EXPECT_TRUE(isOpen(kPanel));
    EXPECT_TRUE(OperateCtl::instance->isFindingWay());
}

}  // namespace
}  // namespace game
