/*
 * Plays the ladder's screens from the lobby through matching and the fight to the result and back.
 * Server messages are fed in by hand, and the checks read widgets, requests, the scene lock and
 * notices. The record, 32501, comes first in many tests, because grade, zone, reward dot and the
 * request for the zone's board follow from it. Matching and fight run on the game clock, which
 * advance moves, and map changes open and close the fight's HUD.
 */
#include <gmock/gmock.h>

#include "data/cfg/LadderData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_167.h"
#include "data/proto/proto_173.h"
#include "data/proto/proto_325.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "game/achievement/AchievementCtrl.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/crossSrv/ladder/LadderBuffView.h"
#include "game/crossSrv/ladder/LadderCtrl.h"
#include "game/crossSrv/ladder/LadderFabaoView.h"
#include "game/crossSrv/ladder/LadderRankView.h"
#include "game/crossSrv/ladder/LadderRewardView.h"
#include "game/crossSrv/ladder/LadderTexts.h"
#include "game/crossSrv/ladder/LadderWindows.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/ObjAttrEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/settlement/SettlementTexts.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "sys/EventManager.h"
#include "sys/Scope.h"
#include "sys/Time.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLadderMap = 1120;
constexpr int kFieldMap = 1001;
// The board that the lobby asks for when the record says zone 1. Replies have to carry this type
// to fill the lobby's list.
constexpr int kZoneOneBoard = 17;

class LadderScreens : public support::InGame {
protected:
    // Goes through the start-up steps itself instead of calling the base SetUp, so that functions
    // and tabs are unlocked between booting and entering the world. The high level goes in with
    // the login.
    void SetUp() override {
        boot();
        support::unlockEveryFunction();
        support::unlockEveryTabOf("fun_open_battle");
        enterWorld({{"role_lev", 900}});
        settle();
        AchievementCtrl::instance->getAchieveMentClose();  // the level's greeting, which covers the screens' tops
        // Drops the requests made while entering, so the tests see just those that the ladder
        // causes. The notice listener is added last for the same reason.
        peer().clearSent();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        // Stops listening before the base takes the world down, so no notice from the teardown is
        // recorded.
        scope.end();
        InGame::TearDown();
    }

    void openLobby() {
        CommonCtrl::instance->openContainer(LadderTab::kLadder);
        settle();
    }
    static int64_t now() { return sys::Time::instance->getServerTime(); }
    // The countdowns are drawn with a TextAtlas, so they are read through this and not through
    // textOf.
    std::string digits(std::string_view path) { return find<engine::TextAtlas>(path).getString(); }
    float percent(std::string_view path) { return find<engine::LoadingBar>(path).getPercent(); }
    bool dotted(std::string_view path) { return util::Tools::hasRedPoint(find<engine::Node>(path)); }
    void enterFight() {
        changeScene(kLadderMap);
        settle();
    }
    // Builds a board row whose player id follows from the rank, so first place is player {1, 101}.
    // The score travels in val1.
    static RankRecord place(int rank, std::string name, uint32_t score) {
        return {.rid = {1, static_cast<uint32_t>(100 + rank)},
                .name = std::move(name),
                .rank = proto::fit(rank),
                .val1 = score};
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

// The lobby --------------------------------------------------------------------------------------------------------

TEST_F(LadderScreens, TheLobbyAsksForItsRecordAndDrawsGradeZoneSeasonAndTheZonesBoard) {
    openLobby();
    ASSERT_TRUE(isOpen("LadderUI"));
    EXPECT_TRUE(hasSent<P32500>());
    EXPECT_TRUE(hasSent<P32511>());
    peer().clearSent();

    // The lobby cannot ask for a board before it knows the zone, so this record is what sets off
    // the request checked below.
    receive(U32501{.count = 4, .jifen = 50, .zone = 1, .is_reward = 1, .s_time = 0});
    EXPECT_EQ(textOf("LadderUI/levelName"), "青铜五阶");
    EXPECT_EQ(textOf("LadderUI/Text_18"), "50/60");
    // 50 of the 60 points needed is 83.3 percent, and the bar takes the whole number.
    EXPECT_FLOAT_EQ(percent("LadderUI/Image_3"), 83);
    // A season start of 0 means that no season has been set, so a line of text stands in for the
    // period.
    EXPECT_EQ(textOf("LadderUI/timeText"), config::lang[CommonTexts::kNotOpened]);
    EXPECT_EQ(textOf("LadderUI/dailyNumText"), config::lang.format(LadderTexts::kTodayChallenges, 4));
    EXPECT_EQ(textOf("LadderUI/gainDescText"), config::lang.format(LadderTexts::kCountedFights, 20));
    EXPECT_EQ(textOf("LadderUI/myAreaName"), config::lang.format(LadderTexts::kZoneLine, 1, 8, 10));
    EXPECT_TRUE(dotted("LadderUI/rewardBtn"));
    EXPECT_EQ(sent<P16700>().type, kZoneOneBoard);
    EXPECT_EQ(sent<P16700>().page, 1);
    EXPECT_TRUE(isShown("LadderUI/noRank"));

    // The first visit is told by the server in a message of its own. The window it opens takes its
    // zone from the record received before.
    receive(U32512{.is_first_opn = 1});
    settle();
    ASSERT_TRUE(isOpen("LadderJoinUI"));
    EXPECT_EQ(textOf("LadderJoinUI/zoneName"), config::lang.format(LadderTexts::kZoneNumber, 1));
    EXPECT_EQ(textOf("LadderJoinUI/zoneLevel"), config::lang.format(LadderTexts::kZoneSteps, 8, 10));
    shot("first-visit");
    tap("LadderJoinUI/button_1_2");
    settle();
    EXPECT_FALSE(isOpen("LadderJoinUI"));

    // 4400 lies past the last threshold. There is no next grade to count towards, so a fixed text
    // replaces the fraction and the bar is full.
    receive(U32501{.jifen = 4400, .zone = 1, .is_reward = 0, .s_time = 1'700'000'000, .e_time = 1'700'600'000});
    EXPECT_EQ(textOf("LadderUI/levelName"), "王者五阶");
    EXPECT_EQ(textOf("LadderUI/Text_18"), config::lang[LadderTexts::kTopGrade]);
    EXPECT_FLOAT_EQ(percent("LadderUI/Image_3"), 100);
    EXPECT_FALSE(dotted("LadderUI/rewardBtn"));
    // In UTC the two stamps fall late in the evening, at 22:13 and 20:53, so the expected days are
    // those of a zone such as UTC+8, where both are past midnight.
    EXPECT_EQ(textOf("LadderUI/timeText"), config::lang.format(LadderTexts::kSeasonDates, 2023, 11, 15, 2023, 11, 22));
}

TEST_F(LadderScreens, AZoneWithoutARowShowsNoZoneLineAndAsksForNoBoard) {
    openLobby();
    peer().clearSent();
    // Zone 0 has no row in the table. Its line is hidden rather than filled with zeros, and the
    // grade is drawn all the same because it depends on the score alone.
    receive(U32501{.jifen = 10, .zone = 0});
    EXPECT_EQ(textOf("LadderUI/levelName"), "青铜二阶");
    EXPECT_FALSE(isShown("LadderUI/myAreaName"));
    EXPECT_FALSE(hasSent<P16700>());
    // Even a board that arrives unasked must not be drawn, since there is no zone it could belong
    // to.
    receive(U16701{.type = kZoneOneBoard, .page = 1, .rank_list = {place(1, "甲", 100)}});
    EXPECT_TRUE(isShown("LadderUI/noRank")) << "no zone, no board";

    receive(U32512{.is_first_opn = 1});
    settle();
    EXPECT_FALSE(isShown("LadderJoinUI/zoneName"));
    EXPECT_FALSE(isShown("LadderJoinUI/zoneLevel"));
}

TEST_F(LadderScreens, TheBoardRunsFromFirstToTheFirstGapAndStandsTheFirstOnce) {
    openLobby();
    receive(U32501{.jifen = 50, .zone = 1});
    // Rank 3 is missing, so the list ends after rank 2 and the row of rank 4 is left out although
    // it was sent.
    receive(U16701{.type = kZoneOneBoard,
                   .page = 1,
                   .rank_list = {place(1, "s1.天下第一", 4400), place(2, "s2.乙", 900), place(4, "s1.丁", 20)}});
    EXPECT_FALSE(isShown("LadderUI/noRank"));
    EXPECT_FALSE(isShown("LadderUI/noRole"));
    EXPECT_EQ(textOf("LadderUI/nameText"), "s1.天下第一");
    EXPECT_THAT(textOf("LadderUI/ListView_5"), testing::HasSubstr("s2.乙"));
    EXPECT_THAT(textOf("LadderUI/ListView_5"), testing::HasSubstr("钻石一阶"));
    EXPECT_THAT(textOf("LadderUI/ListView_5"), testing::Not(testing::HasSubstr("s1.丁")));
    // The board row holds no looks, so the figure of the first is asked for by player id and drawn
    // when 17302 answers.
    EXPECT_EQ(sent<P17300>().rid, (Int64{1, 101}));
    receive(U17302{.rid = {1, 101}, .name = "s1.天下第一", .sex = 1, .show_arg = {{.key = 46, .value = 1}}});
    advance(1);
    EXPECT_EQ(find<engine::Node>("LadderUI/roleNode").getChildrenCount(), 1u);
    shot("lobby");

    // Any board's update draws the zone's again, and the one figure is replaced.
    receive(U16701{.type = 2, .page = 1, .rank_list = {place(1, "别榜", 1)}});
    receive(U17302{.rid = {1, 101}, .name = "s1.天下第一", .sex = 1});
    settle();
    EXPECT_EQ(find<engine::Node>("LadderUI/roleNode").getChildrenCount(), 1u);
}

// The own place is found by player id, not by name: the second reply differs in one row that
// carries the role's id, and the line changes from off the board to 2.
TEST_F(LadderScreens, TheZoneRankingNamesTheOwnPlaceOrSaysThatItIsOffTheBoard) {
    openLobby();
    receive(U32501{.jifen = 250, .zone = 1});
    tap("LadderUI/button_1_2_0");
    ASSERT_TRUE(isOpen("LadderRankUI"));
    receive(U16701{.type = kZoneOneBoard, .page = 1, .rank_list = {place(1, "甲", 100)}});
    EXPECT_EQ(textOf("LadderRankUI/myIdx"), "未上榜");
    RankRecord own = place(2, "乙", 90);
    own.rid = roleVo().id;
    receive(U16701{.type = kZoneOneBoard, .page = 1, .rank_list = {place(1, "甲", 100), own}});
    EXPECT_EQ(textOf("LadderRankUI/myIdx"), "2");
}

TEST_F(LadderScreens, TheLobbysButtonsOpenItsWindowsAndClosingTheLobbyClosesThem) {
    openLobby();
    receive(U32501{.jifen = 250, .zone = 1, .is_reward = 1, .s_time = 1'700'000'000, .e_time = 1'700'600'000});
    peer().clearSent();
    // Taps a button and checks that its window came up. The caller closes the window before the
    // next tap, as an open one covers the lobby's buttons.
    const auto opens = [&](std::string_view button, std::string_view layout) {
        tap(button);
        EXPECT_TRUE(isOpen(layout)) << button;
    };
    opens("LadderUI/buffBtn", "LadderBuffUI");
    tap("LadderBuffUI/closeButton");
    opens("LadderUI/fqBtn", "LadderFabaoUI");
    tap("LadderFabaoUI/closeButton");
    // Two buttons lead to the same window in different modes, so the request it sends is what
    // tells them apart: 32509 for last season, 16700 for the zone.
    opens("LadderUI/button_1_2", "LadderRankUI");
    EXPECT_TRUE(hasSent<P32509>()) << "last season's ranking";
    tap("LadderRankUI/closeButton");
    opens("LadderUI/button_1_2_0", "LadderRankUI");
    EXPECT_EQ(sent<P16700>().type, kZoneOneBoard) << "the zone's ranking";
    tap("LadderRankUI/closeButton");

    // The claim state follows the record that the claim brings, with nothing else asked of the window.
    opens("LadderUI/rewardBtn", "LadderRewardUI");
    EXPECT_TRUE(isShown("LadderRewardUI/getBtn"));
    tap("LadderRewardUI/getBtn");
    EXPECT_TRUE(hasSent<P32506>());
    // The same record with the reward flag back at 0. Tapping the button has only sent the claim;
    // window and dot change with this message.
    receive(U32501{.jifen = 250, .zone = 1, .is_reward = 0, .s_time = 1'700'000'000, .e_time = 1'700'600'000});
    settle();
    EXPECT_FALSE(isShown("LadderRewardUI/getBtn"));
    EXPECT_TRUE(isShown("LadderRewardUI/isGot"));
    EXPECT_FALSE(dotted("LadderUI/rewardBtn"));

    // Each window takes every touch, so the others open beside it from the code.
    ladder_windows::openBuff();
    ladder_windows::openFabao();
    ladder_windows::openRank(LadderRankMode::kZone);
    settle();
    // Closes the lobby with four of its windows open, and none may be left behind without it.
    CommonCtrl::instance->cleanView();
    settle();
    for (const std::string_view layout :
         {"LadderUI", "LadderBuffUI", "LadderFabaoUI", "LadderRankUI", "LadderRewardUI"})
        EXPECT_FALSE(isOpen(layout)) << layout;
}

// Closing the lobby also closes its windows, which must not create one just to close it. madeView
// gives null for a view that does not exist yet, and nothing in this test opens one.
TEST_F(LadderScreens, ClosingTheLobbyMakesNoWindowThatWasNeverOpened) {
    openLobby();
    CommonCtrl::instance->cleanView();
    settle();
    EXPECT_FALSE(isOpen("LadderUI"));
    EXPECT_EQ(LadderCtrl::instance->madeView<LadderBuffView>(), nullptr);
    EXPECT_EQ(LadderCtrl::instance->madeView<LadderFabaoView>(), nullptr);
    EXPECT_EQ(LadderCtrl::instance->madeView<LadderRankView>(), nullptr);
    EXPECT_EQ(LadderCtrl::instance->madeView<LadderRewardView>(), nullptr);
}

// Matching ---------------------------------------------------------------------------------------------------------

TEST_F(LadderScreens, MatchingLocksTheSceneCountsDownAndGivesUpOnceAtTheEnd) {
    openLobby();
    // The tap only sends the request. The popup and the lock come with the server's queue message.
    tap("LadderUI/Button_2");
    EXPECT_TRUE(hasSent<P32502>());
    receive(U32503{.st = 1});
    settle();
    ASSERT_TRUE(isOpen("LadderMatchUI"));
    EXPECT_TRUE(SceneCtl::instance->isLock());
    EXPECT_EQ(digits("LadderMatchUI/timeNum"), "60");
    shot("matching");
    advance(30);
    // The message repeats at 30 seconds. Had it restarted the count, the popup would be back near
    // 60.
    receive(U32503{.st = 1});
    advance(0.5);
    EXPECT_EQ(digits("LadderMatchUI/timeNum"), "30") << "a second queue message keeps the count";
    // Brings the wait to 59.1 seconds, the last second of the count, where nothing may have been
    // sent yet.
    advance(28.6);
    EXPECT_EQ(digits("LadderMatchUI/timeNum"), "1");
    EXPECT_EQ(countSent<P32508>(), 0);
    // At 60.1 seconds the client gives up by itself, with one request and one notice. The five
    // seconds at the end show that the timer is gone and does not give up again.
    advance(1);
    EXPECT_EQ(countSent<P32508>(), 1);
    EXPECT_THAT(notices, ElementsAre(config::lang[LadderTexts::kNoOpponent]));
    settle();
    EXPECT_FALSE(isOpen("LadderMatchUI"));
    EXPECT_FALSE(SceneCtl::instance->isLock());
    advance(5);
    EXPECT_EQ(countSent<P32508>(), 1);
}

TEST_F(LadderScreens, ACancelOrAnEmptyQueueClosesThePopupAndUnlocks) {
    receive(U32503{.st = 1});
    settle();
    advance(10);
    tap("LadderMatchUI/getBtn");
    settle();
    EXPECT_EQ(countSent<P32508>(), 1);
    EXPECT_FALSE(isOpen("LadderMatchUI"));
    EXPECT_FALSE(SceneCtl::instance->isLock());
    // Runs past the moment at which the cancelled count would have ended. A timer left alive would
    // send a second 32508 here.
    advance(60);
    EXPECT_EQ(countSent<P32508>(), 1);

    receive(U32503{.st = 2});
    settle();
    // A state of 0 ends the wait from the server's side, so the popup goes and the lock opens, but
    // no request to leave the queue is sent.
    receive(U32503{.st = 0});
    settle();
    EXPECT_FALSE(isOpen("LadderMatchUI"));
    EXPECT_FALSE(SceneCtl::instance->isLock());
    EXPECT_EQ(countSent<P32508>(), 1) << "the server ended it";
}

// The fight --------------------------------------------------------------------------------------------------------

TEST_F(LadderScreens, AFightRunsItsReadyCountLockedThenFightsAndEndsInItsResultAndTheLobby) {
    openLobby();
    receive(U32501{.jifen = 50, .zone = 1});
    receive(U32503{.st = 1});
    settle();
    // The map change takes the place of an answer to the queue: it must close popup and lobby
    // without treating that as giving up.
    enterFight();
    EXPECT_FALSE(isOpen("LadderMatchUI"));
    EXPECT_FALSE(isOpen("LadderUI"));
    ASSERT_TRUE(isOpen("LadderSceneUI"));
    EXPECT_TRUE(SceneCtl::instance->isLock());
    // The controller keeps a lock status of its own beside the scene's lock, and the two have to
    // change together.
    EXPECT_TRUE(LadderCtrl::instance->getSenceLockStatus());
    EXPECT_EQ(countSent<P32508>(), 0) << "arriving sends nothing";
    EXPECT_EQ(digits("LadderSceneUI/textPrepareTime"), "5") << "no end time yet";

    // The fight itself takes the last 60 seconds, so an end 70 seconds away leaves 10 for getting
    // ready.
    receive(U32504{.end_time = static_cast<uint32_t>(now() + 70)});
    // The opponent's full HP is the 1000 given under key 2, which the HP events further down are
    // measured against.
    receive(U32505{.rid = {7, 8},
                   .name = "s2.对手",
                   .sex = 1,
                   .jifen = 300,
                   .show_arg = {{.key = 2, .value = 1000}, {.key = 45, .value = 12345}}});
    EXPECT_EQ(digits("LadderSceneUI/textPrepareTime"), "10");
    EXPECT_EQ(textOf("LadderSceneUI/rightName"), "s2.对手");
    EXPECT_EQ(textOf("LadderSceneUI/rightLevel"), "黄金四阶");
    EXPECT_EQ(textOf("LadderSceneUI/leftLevel"), "青铜五阶");
    // The grade stands to the left of the name, so it has to start before the name's left edge
    // whatever the name's length.
    EXPECT_LT(find<engine::Node>("LadderSceneUI/rightLevel").getPosition().x,
              find<engine::Node>("LadderSceneUI/rightName").getBoundingBox().minX());
    shot("ready");
    advance(9.05);
    EXPECT_EQ(digits("LadderSceneUI/textPrepareTime"), "1");
    EXPECT_TRUE(SceneCtl::instance->isLock());
    EXPECT_FALSE(OperateCtl::instance->isHang());
    // Just over 10 seconds have passed. The locks open and automatic fighting starts at once,
    // while the number changes to the fight's count one tick later.
    advance(1);
    EXPECT_EQ(digits("LadderSceneUI/textPrepareTime"), "1") << "the ready count ends on its last second";
    EXPECT_FALSE(SceneCtl::instance->isLock());
    EXPECT_FALSE(LadderCtrl::instance->getSenceLockStatus());
    EXPECT_TRUE(OperateCtl::instance->isHang());
    // About 11 of the 70 seconds are gone, so the fight's own count reads 59.
    advance(1);
    EXPECT_EQ(digits("LadderSceneUI/textPrepareTime"), "59");

    // The opponent's HP moves its bar; an unknown figure's moves nothing.
    sys::fire(ObjAttrEvent::HP_CHANGE, 0, int64_t{250}, Int64{7, 8});
    EXPECT_FLOAT_EQ(percent("LadderSceneUI/rightHP"), 25);
    sys::fire(ObjAttrEvent::HP_CHANGE, 0, int64_t{10}, Int64{9, 9});
    EXPECT_FLOAT_EQ(percent("LadderSceneUI/rightHP"), 25);
    shot("fighting");

    // A later end time that lies beyond the fight's seconds goes back to getting ready.
    receive(U32504{.end_time = static_cast<uint32_t>(now() + 65)});
    EXPECT_TRUE(SceneCtl::instance->isLock());
    EXPECT_EQ(digits("LadderSceneUI/textPrepareTime"), "5");

    receive(U32513{.res = 1, .state = 1, .jifen = 12});
    settle();
    ASSERT_TRUE(isOpen("SettlementLadderView"));
    // Points won are written with their sign, so 12 reads +12.
    EXPECT_EQ(textOf("SettlementLadderView/descText"), config::lang.format(SettlementTexts::kLadderWon, "+12"));
    EXPECT_TRUE(isOpen("LadderSceneUI")) << "the HUD stays until the map changes";
    tap("SettlementLadderView/Button_1");
    EXPECT_EQ(countSent<P32507>(), 1);

    // Clears the lobby's earlier requests, so the 32500 found below is the one sent on the way
    // back.
    peer().clearSent();
    changeScene(kFieldMap);
    settle();
    EXPECT_FALSE(isOpen("LadderSceneUI"));
    EXPECT_TRUE(isOpen("LadderUI"));
    EXPECT_TRUE(hasSent<P32500>());
}

TEST_F(LadderScreens, TheHudsExitLeavesInEitherPhaseAndAFieldMapWithoutAFightOpensNoLobby) {
    enterFight();
    // Leaving is a request as well: the HUD stays until the server moves the player to another
    // map.
    tap("LadderSceneUI/exitBtn");
    EXPECT_EQ(countSent<P32507>(), 1);
    EXPECT_TRUE(isOpen("LadderSceneUI"));
    // With the end 5 seconds past there is nothing to get ready for, so the lock opens straight
    // away, and the next tick hides the number instead of counting below zero.
    receive(U32504{.end_time = static_cast<uint32_t>(now() - 5)});
    EXPECT_FALSE(SceneCtl::instance->isLock()) << "an end already past fights at once";
    advance(1.1);
    EXPECT_FALSE(isShown("LadderSceneUI/textPrepareTime"));

    // No opponent yet: the player's own HP events are ignored.
    roleVo().hp_max = 100;
    roleVo().hp = 50;
    sys::fire(ObjAttrEvent::HP_CHANGE, 0, int64_t{50}, roleVo().id);
    EXPECT_FLOAT_EQ(percent("LadderSceneUI/leftHP"), 100);
    // The opponent comes without a full HP. His arrival is enough for the player's own events to
    // count from now on.
    receive(U32505{.rid = {7, 8}, .name = "无血"});
    sys::fire(ObjAttrEvent::HP_CHANGE, 0, int64_t{50}, roleVo().id);
    EXPECT_FLOAT_EQ(percent("LadderSceneUI/leftHP"), 50);
    roleVo().hp_max = 0;
    sys::fire(ObjAttrEvent::HP_CHANGE, 0, int64_t{50}, roleVo().id);
    EXPECT_FLOAT_EQ(percent("LadderSceneUI/leftHP"), 100) << "a full HP of 0 counts as 1";
    // Zero HP measured against a full HP of 1 would empty the bar. That it stays at 100 shows the
    // event was passed over, unlike the player's own case above.
    sys::fire(ObjAttrEvent::HP_CHANGE, 0, int64_t{0}, Int64{7, 8});
    EXPECT_FLOAT_EQ(percent("LadderSceneUI/rightHP"), 100) << "no full HP for the opponent";

    // Coming off the ladder map opens the lobby even though no result was received.
    changeScene(kFieldMap);
    settle();
    EXPECT_FALSE(isOpen("LadderSceneUI"));
    EXPECT_TRUE(isOpen("LadderUI"));
    // Closes the lobby and changes map once more, this time from a field map, so nothing may bring
    // it back.
    CommonCtrl::instance->cleanView();
    changeScene(kFieldMap);
    settle();
    EXPECT_FALSE(isOpen("LadderUI")) << "only the way back from a fight opens the lobby";
}

}  // namespace
}  // namespace game
