/*
 * Plays the garden event inside the in-game fixture: a test changes to the event's map, feeds
 * server messages through receive and reads back widget texts, visibility and the requests that
 * the client sent. Expected names, times and phrases come from the same config tables and
 * formatters that the code under test can use, so a change of table content does not break them.
 * The weekday told by an identity report decides which names the panel and the betting screen
 * show, so the betting tests send that report before the stakes. Reports are followed by settle
 * before the screen is read, and advance moves the clock for countdowns.
 */
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "data/cfg/PantaoData.h"
#include "data/proto/proto_102.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_208.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/base/NoticeChannel.h"
#include "game/base/NoticeEvent.h"
#include "game/chat/ChatCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/operate/OperateCtl.h"
#include "game/pantao/PantaoCtrl.h"
#include "game/pantao/PantaoEvent.h"
#include "game/pantao/PantaoTexts.h"
#include "game/scene/livething/LivethingObj.h"
#include "game/scene/livething/MainRole.h"
#include "game/sit/SitCtrl.h"
#include "support/InGame.h"
#include "sys/Scope.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

// Stands for a place outside the event, where the main screen gets its usual nodes back.
constexpr int kFieldMap = 1001;
/// The god of wealth's hall.
constexpr int kMammonMap = 1800;
constexpr std::string_view kPanel = "PantaoSceneUI";
constexpr std::string_view kCard = "PantaoTipUI";
constexpr std::string_view kStakes = "PantaoStakeUI";

// An ASSERT that fails inside one of these helpers returns from the helper alone, and the calling
// test goes on with its next step.
class Pantao : public support::InGame {
protected:
    static int garden() { return config::PantaoData.other.map.value.map_id; }
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    // Both lookups are dereferenced at once, so the identity must be in the table and the weekday
    // must have a column. Test ids such as 9, or weekdays 0 and 8, must not be passed here.
    static const std::string& nameOf(int identity, int weekday) {
        return *config::PantaoData.findIdentity(identity)->nameOn(weekday);
    }

    // The message names the activity by its row id, which is looked up by type so that the tests
    // do not depend on ids in the table. The end is an absolute server time: 600 gives a stamp ten
    // minutes from now.
    void runActivity(int64_t secondsLeft) {
        const auto row = std::ranges::find(config::ActiveHallData.DATA1, config::ACTIVITY::ACT_TYPE_PANTAO,
                                           &config::ActivityRow::type);
        ASSERT_NE(row, config::ActiveHallData.DATA1.end());
        receive(proto::U16800{{.act_id = proto::fit(row->id),
                               .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE,
                               .end_ts = proto::fit(now() + secondsLeft)}});
    }
    void goTo(int mapId) {
        changeScene(mapId);
        settle();
    }
    // The open panel is the precondition of the widget lookups that follow, so it is checked here
    // once for the tests that enter this way.
    void enterGarden() {
        goTo(garden());
        ASSERT_TRUE(isOpen(kPanel));
    }
    // The weekday picks the name column and id picks the row. An id of 0 reports that the player
    // has no identity.
    void identity(uint8_t weekday, uint8_t id) {
        receive(proto::U20802{.weekday = weekday, .type = 1, .id = id});
        settle();
    }
    // Takes a whole state and replaces nothing by itself: fields left out by the caller go out
    // with their defaults, which is how the tests send a turn without an end time or without
    // results.
    void stakes(proto::U20804 state) {
        receive(state);
        settle();
    }
    // Reads the texts of the whole left box together, so callers look for a part of the result
    // instead of comparing all of it.
    std::string panelText() { return textOf(fmt::format("{}/left_mc", kPanel)); }
};

TEST_F(Pantao, TheEntryAsksInAndTheGardenTakesOverTheMainScreenUntilAFieldMap) {
    // Opening the function is enough for the first request; the role is not in the garden yet.
    FuncOpenConfig::open("fun_open_pantao");
    EXPECT_TRUE(hasSent<proto::P20800>());

    runActivity(600);
    // Hanging is switched on first, otherwise the check after the entry would hold without the
    // entry doing anything.
    OperateCtl::instance->doHang();
    enterGarden();
    EXPECT_FALSE(OperateCtl::instance->isHang());
    // Streaming the node's name into the check tells which one of the list failed.
    for (const char* part : {"MapPanelNode", "NewPanelNode", "TaskPanelNode", "SitPanelNode", "GuideTaskPanelNode",
                             "activityNode", "fun_open_stronger"})
        EXPECT_FALSE(isShown(part)) << part;
    for (const char* part : {"SkillPanelNode", "RolePanelNode", "HpInfoPanelNode"}) EXPECT_TRUE(isShown(part)) << part;
    EXPECT_TRUE(isOpen("BarrageUI"));
    EXPECT_TRUE(hasSent<proto::P20801>());
    EXPECT_TRUE(hasSent<proto::P20803>());
    const proto::P10210 history = sent<proto::P10210>();
    EXPECT_EQ(history.channel, static_cast<uint8_t>(NoticeChannel::BARRAGE_NOTICE));
    EXPECT_EQ(history.id, Int64{});
    EXPECT_EQ(textOf("add_precent_txt"), "10%");
    // The landing takes a moment of the virtual clock.
    EXPECT_THAT(textOf("title_time_txt"), testing::AnyOf(util::Tools::formatTime2(600), util::Tools::formatTime2(599),
                                                         util::Tools::formatTime2(598)));

    // Straight into the god of wealth's hall: its own panel alone, over a main screen still given to an event.
    goTo(kMammonMap);
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_FALSE(isOpen("BarrageUI"));
    EXPECT_TRUE(isOpen("MammonSceneUI"));
    EXPECT_FALSE(isShown("TaskPanelNode"));
    goTo(garden());
    EXPECT_TRUE(isOpen(kPanel));
    EXPECT_FALSE(isOpen("MammonSceneUI"));
    // The field map ends the takeover: both event panels go and the hidden nodes return. The hall
    // before it did not give them back.
    goTo(kFieldMap);
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_FALSE(isOpen("BarrageUI"));
    EXPECT_TRUE(isShown("TaskPanelNode"));
    EXPECT_TRUE(isShown("MapPanelNode"));
}

TEST_F(Pantao, WithoutARunningActivityTheTitleKeepsItsTextAndCountsNothing) {
    // No activity is started here, so the title has no end time to count to. Three seconds are
    // enough for a running count to change its text.
    enterGarden();
    const std::string shown = textOf("title_time_txt");
    advance(3);
    EXPECT_EQ(textOf("title_time_txt"), shown);
}

TEST_F(Pantao, AnIdentityReportOpensTheCardWithTheWeekdaysNameAndWorth) {
    enterGarden();
    identity(3, 7);
    ASSERT_TRUE(isOpen(kCard));
    EXPECT_EQ(textOf("lblID"), nameOf(7, 3));
    EXPECT_EQ(textOf("lblNum"), "10");
    EXPECT_EQ(textOf("shenfen_txt"), nameOf(7, 3));
    shot("identity");

    // The two places react differently to id 0: the card keeps the name of identity 7, while the
    // panel's own line falls back to the text for none.
    identity(3, 0);
    EXPECT_EQ(textOf("lblID"), nameOf(7, 3)) << "no identity leaves the card as it was";
    EXPECT_EQ(textOf("shenfen_txt"), config::lang[CommonTexts::kNone]);
    tap("goButton");
    EXPECT_FALSE(isOpen(kCard));

    // Beyond the table, or on a weekday without a column, the card and the panel show no name.
    for (const auto& [weekday, id] : {std::pair<uint8_t, uint8_t>{3, 9}, {0, 2}, {8, 2}}) {
        identity(weekday, id);
        // The braces turn the uint8_t values into int, since a stream would print them as
        // characters.
        EXPECT_EQ(textOf("shenfen_txt"), config::lang[CommonTexts::kNone]) << int{weekday} << " " << int{id};
    }
    tap("closeButton");
    tap("zhanpu_btn");
    // The five identity reports in between add no request of their own.
    EXPECT_EQ(countSent<proto::P20801>(), 2) << "the panel's opening and the identity button";
}

TEST_F(Pantao, TheBettingScreenPutsTheCurrentTurnFirstAndKeepsOnlyTheStakedSide) {
    enterGarden();
    identity(3, 1);
    // Turn 2 runs for another 75 seconds, written as 01:15, and the player's stake lies on
    // identity 5 in turn 3.
    stakes({.turn = 2, .end_ts = static_cast<uint32_t>(now() + 75), .guess = {{.turn = 3, .id = 5}}});
    EXPECT_THAT(panelText(), HasSubstr(config::lang.format(PantaoTexts::kTurnLeft, "二", "01:15")));
    // Turn t sets identity 2t-1 against identity 2t. Turn 2 therefore shows 3 and 4, and the cards
    // below begin with 3, 5 and 1 for turns 2, 3 and 1.
    EXPECT_EQ(textOf("shenfen_txt_1"), nameOf(3, 3));
    EXPECT_EQ(textOf("shenfen_txt_2"), nameOf(4, 3));

    tap("jingcai_btn_1");
    settle();
    ASSERT_TRUE(isOpen(kStakes));
    const std::string screen = std::string(kStakes);
    EXPECT_THAT(textOf(screen + "/stake_mc_1"), HasSubstr(nameOf(3, 3))) << "turn 2 on top";
    EXPECT_THAT(textOf(screen + "/stake_mc_1"), HasSubstr("01:15"));
    EXPECT_THAT(textOf(screen + "/stake_mc_2"), HasSubstr(nameOf(5, 3))) << "then 3";
    // Turn 3 begins when turn 2 ends, so its waiting text counts the same 75 seconds as the
    // current turn's card.
    EXPECT_THAT(textOf(screen + "/stake_mc_2"),
                HasSubstr(config::lang.format(PantaoTexts::kTurnToCome, "三", "01:15")));
    EXPECT_THAT(textOf(screen + "/stake_mc_3"), HasSubstr(nameOf(1, 3))) << "then 1";
    // Card 1 has no stake and shows the mark between its sides. Card 2 carries the stake on
    // identity 5 and does not.
    EXPECT_TRUE(isShown(screen + "/stake_mc_1/vs"));
    EXPECT_FALSE(isShown(screen + "/stake_mc_2/vs"));

    // The staked button is dimmed but stays usable: the tap further down still sends its request.
    const auto& chosen = find<engine::Button>(screen + "/stake_mc_2/stake_btn_1");
    EXPECT_TRUE(chosen.isVisible());
    EXPECT_FALSE(chosen.isBright());
    EXPECT_THAT(textOf(screen + "/stake_mc_2/stake_btn_1"), config::lang[PantaoTexts::kStaked]);
    EXPECT_FALSE(isShown(screen + "/stake_mc_2/stake_btn_2"));
    EXPECT_TRUE(isShown("item_success_3"));
    EXPECT_FALSE(isShown("item_success_4")) << "three rewards for a right guess";
    EXPECT_FALSE(isShown("item_fail_3"));
    shot("stakes");

    // Drops what the opening sent, so the requests read next can only come from the two taps.
    peer().clearSent();
    tap(screen + "/stake_mc_2/stake_btn_1");
    EXPECT_EQ(sent<proto::P20805>().id, 5) << "the staked side sends its stake again";
    // The request carries the identity, not the side's number: the second side of turn 2 is
    // identity 4.
    tap(screen + "/stake_mc_1/stake_btn_2");
    EXPECT_EQ(sent<proto::P20805>().id, 4);

    // 80 seconds go past the 75 that were left, so the count must stop at zero and not run on
    // below it.
    advance(80);
    EXPECT_THAT(textOf(screen + "/stake_mc_1"), HasSubstr("00:00")) << "a count that reaches 0";
    tap("btnClose");
    EXPECT_FALSE(isOpen(kStakes));
}

TEST_F(Pantao, FinishedTurnsShowTheirHoldersAndWinnersOrNothingWithoutAResult) {
    enterGarden();
    identity(2, 1);
    // Turn 4 lies beyond the three turns, so all of them are over. Turn 1 has equal powers and an
    // empty second name, turn 2 has 100 against 200, and turn 3 is left out of the list.
    stakes({.turn = 4,
            .list = {{.turn = 1, .name1 = "青丘", .fc1 = 900, .name2 = "", .fc2 = 900},
                     {.turn = 2, .name1 = "甲", .fc1 = 100, .name2 = "乙", .fc2 = 200}}});
    EXPECT_EQ(textOf("shenfen_txt_1"), nameOf(5, 2)) << "beyond turn 3 the panel shows turn 3";
    tap("jingcai_btn_1");
    settle();
    const std::string screen = std::string(kStakes);
    const std::string first = screen + "/stake_mc_1/";
    // An empty name is replaced by the text for no holder, yet the power beside it is still
    // written.
    EXPECT_EQ(textOf(first + "name_txt_2"), config::lang[PantaoTexts::kNoHolder]);
    EXPECT_EQ(textOf(first + "fight_txt_2"), config::lang.format(PantaoTexts::kTurnCard, 900));
    EXPECT_TRUE(isShown(first + "win_1"));
    EXPECT_TRUE(isShown(first + "win_2")) << "equal powers both win";
    // 100 against 200: only the second side wins.
    EXPECT_FALSE(isShown(screen + "/stake_mc_2/win_1"));
    EXPECT_TRUE(isShown(screen + "/stake_mc_2/win_2"));
    // A finished turn takes no more stakes, so its buttons are gone.
    EXPECT_FALSE(isShown(first + "stake_btn_1"));
    EXPECT_THAT(textOf(first), HasSubstr(config::lang.format(PantaoTexts::kTurnOver, "一")));
    // Turn 3's result is missing: no holders, no winner, and the card still ends.
    const std::string third = screen + "/stake_mc_3/";
    EXPECT_EQ(textOf(third + "name_txt_1"), config::lang[PantaoTexts::kNoHolder]);
    EXPECT_FALSE(isShown(third + "win_1") || isShown(third + "win_2"));
    EXPECT_THAT(textOf(third), HasSubstr(config::lang.format(PantaoTexts::kTurnOver, "三")));
    shot("results");
}

TEST_F(Pantao, BeforeTheFirstTurnEveryCardWaitsAndThePanelCountsToTheFirst) {
    enterGarden();
    identity(1, 2);
    // Turn 0 means that the first turn has not begun, and the end time is then the moment at which
    // it begins.
    stakes({.turn = 0, .end_ts = static_cast<uint32_t>(now() + 30)});
    EXPECT_EQ(textOf("shenfen_txt_1"), nameOf(1, 1));
    EXPECT_THAT(panelText(), HasSubstr(config::lang.format(PantaoTexts::kTurnToCome, "一", "00:30")));
    tap("jingcai_btn_1");
    settle();
    const std::string screen = std::string(kStakes);
    EXPECT_THAT(textOf(screen + "/stake_mc_1"),
                HasSubstr(config::lang.format(PantaoTexts::kTurnToCome, "一", "00:30")));
    // The wait for turn 3 is the 30 seconds to turn 1 plus two whole turns of 600 seconds: 30 +
    // 1200 = 1230, written as 20:30.
    EXPECT_THAT(textOf(screen + "/stake_mc_3"),
                HasSubstr(config::lang.format(PantaoTexts::kTurnToCome, "三", "20:30")));
    // No end time: no count.
    stakes({.turn = 1});
    EXPECT_THAT(textOf(screen + "/stake_mc_1"), HasSubstr(config::lang.format(PantaoTexts::kTurnLeft, "一", "00:00")));
}

TEST_F(Pantao, GoingToAPlatformWalksToTheNearestAndGathersIt) {
    enterGarden();
    // No platform has been reported yet, so the button answers with a notice and the role does not
    // set off.
    tap("go_btn");
    tick(12);
    EXPECT_THAT(textOf("center_notice_box"), HasSubstr(config::lang[PantaoTexts::kNoPlatform]));
    EXPECT_FALSE(OperateCtl::instance->isFindingWay());

    // Three platforms; the middle one in the list is the nearest, and the last lies as near on the other side.
    std::vector<proto::U20809::Platform> platforms;
    // The offsets give distances of 400, 200 and 200. The first of the two equal ones is expected,
    // so the search must replace its choice only for a strictly smaller distance.
    for (const float dx : {400.f, 200.f, -200.f}) {
        const LivethingObj& platform = addMonster(kGatherable, {dx, 0});
        // The reported position is taken from the placed object, so that the list and the scene
        // agree on where the platform stands.
        const engine::Vec2 at = platform.getPixelPos();
        platforms.push_back(
            {.id = platform.getRid(), .x = static_cast<uint32_t>(at.x), .y = static_cast<uint32_t>(at.y)});
    }
    receive(proto::U20809{.list = platforms});
    settle();
    EXPECT_EQ(textOf("add_num_txt"), "3");
    tap("go_btn");
    // The walk takes a number of frames that the test does not fix, so it runs on until the role
    // gathers. The gather request can be read only after that.
    runUntil([] { return role().isGather(); });
    settle();
    EXPECT_EQ(sent<proto::P13000>().id, platforms[1].id);
}

TEST_F(Pantao, TheInvitationsButtonShowsOnlyOutsideAPairAndAPairForgetsThem) {
    // The second invitation below differs in the last part alone, 8 in place of 7, and so comes
    // from another player than the partner.
    constexpr Int64 kPartner{kServerId << 6, 7};
    enterGarden();
    receive(proto::U12037{.rid = kPartner, .name = "青岚", .lev = 60, .sex = 1, .icon_id = 1});
    settle();
    ASSERT_TRUE(isShown("shenqing_btn"));
    tap("shenqing_btn");
    settle();
    EXPECT_TRUE(isOpen("PlayerListUI"));
    closeOpenedWindows();

    proto::PlayerInfo partner = playerInfo({-100, 0});
    partner.id = kPartner;
    addPlayer(partner);
    // Naming the partner in sit_id is what makes the role one of a pair. The change hides the
    // button and empties the list of invitations.
    setAttr("sit_id", kPartner);
    ASSERT_TRUE(role().isDouble());
    EXPECT_FALSE(isShown("shenqing_btn"));
    EXPECT_TRUE(SitCtrl::instance->getAnswerSitList().empty()) << "entering a pair forgets the invitations";
    receive(proto::U12037{.rid = Int64{kServerId << 6, 8}, .name = "白露", .lev = 60, .sex = 0, .icon_id = 1});
    settle();
    EXPECT_FALSE(isShown("shenqing_btn")) << "in a pair the button keeps its look";
}

TEST_F(Pantao, TheBarrageAndDoubleButtonsOpenTheirScreensAndTheMarkFollowsTheSwitch) {
    enterGarden();
    EXPECT_FALSE(isShown("shield_img"));
    // The event flips the barrage switch, and the mark stands for the switched-off state.
    sys::fire(NoticeEvent::SHOW_PANTAO_PINGBI);
    settle();
    EXPECT_TRUE(isShown("shield_img")) << "the barrage is off";
    tap("yaoqing_btn");
    settle();
    EXPECT_TRUE(isOpen("PlayerListUI"));
    // The player list is closed before the next button is tapped, so that the barrage screen opens
    // over the garden panel alone.
    closeOpenedWindows();
    tap("tanmu_btn");
    settle();
    EXPECT_TRUE(isOpen("ShowBarrageUI"));
    find<engine::TextField>("input_txt").setString("好桃");
    tap("button_1_0_0");
    EXPECT_EQ(sent<proto::P10201>().channel, static_cast<uint8_t>(NoticeChannel::BARRAGE_NOTICE));
    EXPECT_EQ(sent<proto::P10201>().msg, "好桃");
}

TEST_F(Pantao, TheResultCarriesTheLastExperienceAndItsEndLeavesTheGarden) {
    enterGarden();
    // The experience arrives in a message of its own before the result, which carries rewards but
    // no total. The settlement has to show the number kept from here.
    receive(proto::U20808{.exp = 5200});
    settle();
    EXPECT_EQ(textOf("exp_txt"), "5200");
    // The report opens the card and the tap opens the betting screen, so the result that follows
    // finds both open and has to close them.
    identity(1, 1);
    tap("jingcai_btn_1");
    settle();
    receive(proto::U20807{.list = {{.base_id = 3010002, .bind = 1, .quantity = 20}}});
    settle();
    EXPECT_FALSE(isOpen(kCard) || isOpen(kStakes));
    EXPECT_TRUE(isOpen(kPanel)) << "the panel stays for the way out";
    ASSERT_TRUE(isOpen("SettlementPantaoView"));
    EXPECT_THAT(textOf("SettlementPantaoView/expText"), HasSubstr("5200"));
    // With the earlier requests dropped and no button tapped, the leave request can come only from
    // the 11 seconds that pass.
    peer().clearSent();
    advance(11);
    EXPECT_TRUE(hasSent<proto::P13014>());

    // The next visit shows the last total until a new one comes.
    goTo(kFieldMap);
    enterGarden();
    // The total outlives the panel, which was closed on the field map and built anew on the
    // return.
    EXPECT_EQ(textOf("exp_txt"), "5200");
}

TEST_F(Pantao, TheExitAsksFirstAndTheBarrageLogShowsOtherPlayersTextAsTyped) {
    enterGarden();
    tap("exit_btn");
    EXPECT_THAT(screenText(), HasSubstr(config::lang[CommonTexts::kLeaveEventScene]));
    // The exit button by itself only asks. The request goes out once the confirm button is tapped.
    EXPECT_FALSE(hasSent<proto::P13014>());
    tap("sureBtn");
    EXPECT_TRUE(hasSent<proto::P13014>());

    ChatCtrl::instance->setWindowBuilt();
    receive(proto::U10202{.channel = static_cast<uint8_t>(NoticeChannel::BARRAGE_NOTICE),
                          .msg = "{openView,2,2242}点我{fi,3}"});
    settle();
    tap("pingbi_btn");
    settle();
    // The braces must reach the screen as typed: a tag written by another player is shown as text
    // and does not act as a command.
    EXPECT_THAT(screenText(), HasSubstr("{openView,2,2242}点我"));
    shot("barrage log");
}

TEST_F(Pantao, AnAskGoesOnceInTenSecondsAndItsRestIsTold) {
    // The counter is declared before the scope, so it is still alive when the scope and its
    // listener are destroyed.
    int told = 0;
    sys::Scope listening;
    listening.listen(PantaoEvent::UPDATE_ASK_CD_TIME, [&] { ++told; });
    PantaoCtrl::instance->sendAskInfo(3);
    // An ask during the rest is dropped and not queued: the last request still holds id 3, and the
    // total of 2 at the end leaves no room for a late sending of this one.
    PantaoCtrl::instance->sendAskInfo(4);
    EXPECT_EQ(countSent<proto::P20810>(), 1);
    EXPECT_EQ(sent<proto::P20810>().id, 3);
    EXPECT_NE(PantaoCtrl::instance->getAskCDState(), 0);
    advance(10.1);
    EXPECT_EQ(PantaoCtrl::instance->getAskCDState(), 0);
    // The refused ask fires nothing, so the count is one for the start and one for the end.
    EXPECT_EQ(told, 2) << "at the rest's start and its end";
    PantaoCtrl::instance->sendAskInfo(4);
    EXPECT_EQ(countSent<proto::P20810>(), 2);
}

TEST_F(Pantao, TheFoldTabsSwapAndTheBoxComesBack) {
    enterGarden();
    tap("hide_btn");
    // Folding is animated, and 0.3 seconds cover it. Unfolding shows the box at once, so no wait
    // follows the second tap.
    advance(0.3);
    EXPECT_FALSE(isShown("left_mc"));
    EXPECT_TRUE(isShown("show_btn"));
    tap("show_btn");
    EXPECT_TRUE(isShown("left_mc"));
    EXPECT_FALSE(isShown("show_btn"));
}

}  // namespace
}  // namespace game
