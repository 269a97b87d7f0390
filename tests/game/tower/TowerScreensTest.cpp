/*
 * Drives the tower's screens as a player sees them: the panel inside the scene, the two lobbies
 * and the score ranking. Tests feed server messages through receive, move the clock with advance,
 * and read texts, picture frames and item cells back by node path. Requests are checked against
 * what the peer has recorded, so that record is cleared where an earlier request would blur the
 * result. Many steps depend on time, and their waits are chosen to fall just before or after a
 * change.
 */
#include "data/cfg/ActiveHallData.h"
#include "data/cfg/ActivityConst.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_168.h"
#include "data/proto/proto_205.h"
#include "data/proto/proto_324.h"
#include "engine/ui/ImageView.h"
#include "game/base/Hud.h"
#include "game/base/LayoutOwner.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/effect/Effect.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tower/TowerCtrl.h"
#include "game/tower/TowerTexts.h"
#include "support/Children.h"
#include "support/InGame.h"
#include "support/Ink.h"
#include "sys/Scope.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::HasSubstr;
using Cells = std::vector<std::pair<int, int64_t>>;

constexpr int kTowerMap = 1114;
constexpr int kCrossMap = 1115;
constexpr std::string_view kPanel = "TowerSceneUI";

// Opens both lobbies to a role of level 1, gathers the notices, and offers shorthands for the
// messages and node paths of the tower.
class TowerScreens : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const std::string_view tab : {"Tower", "Asura"}) {
            // The cast assigns only the unlocking part of the row and leaves its other fields as
            // loaded.
            static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[std::string(tab)]) = {
                config::UnlockType::Level, 1};
        }
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        // The listener holds this fixture, so it is ended before the game is taken down.
        scope.end();
        InGame::TearDown();
    }

    static int64_t now() { return sys::Time::instance->getServerTime(); }
    // The end is given as a moment on the server's clock, so the remaining time shrinks as a test
    // advances.
    void run(int actId, int64_t seconds) {
        receive(U16800{{.act_id = static_cast<int16_t>(actId),
                        .act_status = config::ACTIVITY::ACT_STATUS_ACTIVE,
                        .end_ts = static_cast<int32_t>(now() + seconds)}});
    }
    // Leaves the role on the map with the panel open, automatic battle stopped and the list of
    // sent messages empty. A later check for a sent message thus sees only what the test itself
    // caused.
    void enter(int map = kTowerMap) {
        changeScene(map);
        settle();
        OperateCtl::instance->stopHang();
        ASSERT_TRUE(isOpen(kPanel));
        peer().clearSent();
    }
    // Sends a record of the first tower; the layers travel as single bytes, so they must not
    // exceed 255.
    void layer(int cell, int cellMax, uint32_t score = 0, uint16_t kill = 0) {
        receive(U20503{.cell = static_cast<uint8_t>(cell),
                       .cell_max = static_cast<uint8_t>(cellMax),
                       .score = score,
                       .kill = kill});
    }
    std::string panel(std::string_view name) const { return fmt::format("{}/{}", kPanel, name); }
    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    /// The effects playing on the layer-change picture.
    std::vector<int> pictureEffects() {
        std::vector<int> ids;
        for (const Effect* effect : support::childrenOf<Effect>(find(panel("imgLayerDesc"))))
            ids.push_back(effect->getEffId());
        return ids;
    }
    // Reads the item id and the amount of the cells named by the prefix and a number, in the order
    // asked for. A cell without data is left out, so a shorter result shows that one is empty. The
    // cast throws if the node belongs to something other than an item cell.
    Cells cells(std::string_view prefix, std::initializer_list<int> order) {
        Cells shown;
        for (const int cell : order) {
            const auto& item = dynamic_cast<GameItem&>(LayoutOwner::ownerOf(find(fmt::format("{}{}", prefix, cell))));
            if (item.getData()) shown.emplace_back(item.getData()->base_id, item.getData()->quantity);
        }
        return shown;
    }

    sys::Scope scope;
    std::vector<std::string> notices;
};

// The in-scene panel -----------------------------------------------------------------------------------------------

TEST_F(TowerScreens, TheClimbShowsKillsTheNextThresholdAndTheFirstArrivalCellsInTheirOrder) {
    run(config::ACTIVITY::ACT_ID_TOWER, 600);
    enter();
    // A few of the 600 seconds pass while the scene settles, so only the tens of seconds are
    // fixed.
    EXPECT_THAT(textOf(panel("textActTime")), testing::StartsWith("00:09:5"));
    layer(3, 3, 2500, 2);
    EXPECT_EQ(textOf(panel("textNextLayerKill")), "(2/5)");
    EXPECT_EQ(textOf(panel("textNextLayerDesc")), config::lang.format(TowerTexts::kNextLayer, "四"));
    EXPECT_EQ(textOf(panel("textFirstNextLayer")), config::lang.format(TowerTexts::kFirstArrival, "四"));
    EXPECT_EQ(textOf(panel("textCurLayer")), config::lang.format(TowerTexts::kLayerName, "三"));
    EXPECT_EQ(textOf(panel("textCurScore")), "2500");
    // The score of 2500 lies past 2000, which makes 3000 the next threshold.
    EXPECT_THAT(textOf(panel("layoutLeftInfo")), HasSubstr("积分达到3000可获得"));
    // Layer 4's reward, its first entry leftmost, its second rightmost.
    EXPECT_LT(find(panel("itemUpReward3")).getPosition().x, find(panel("itemUpReward2")).getPosition().x);
    EXPECT_THAT(
        cells(panel("itemUpReward"), {1, 2, 3}),
        ElementsAre(std::pair{3010002, int64_t{10}}, std::pair{3000402, int64_t{2}}, std::pair{3000410, int64_t{1}}));
    EXPECT_THAT(
        cells(panel("itemScoreReward"), {1, 2, 3}),
        ElementsAre(std::pair{6, int64_t{1000}}, std::pair{4000003, int64_t{2}}, std::pair{3400001, int64_t{2}}));
    EXPECT_FALSE(isShown(panel("imgHasReceived1")));
    EXPECT_FALSE(isShown(panel("imgHasReceived2")));
    shot("climbing");

    // On the top layer with every threshold passed, the panel has nothing further to name: it
    // repeats layer nine and 8000 and marks both rewards as received.
    layer(9, 9, 8000, 0);
    EXPECT_FALSE(isShown(panel("textNextLayerKill")));
    EXPECT_EQ(textOf(panel("textNextLayerDesc")), config::lang[TowerTexts::kOnTop]);
    EXPECT_EQ(textOf(panel("textFirstNextLayer")), config::lang.format(TowerTexts::kFirstArrival, "九"));
    EXPECT_TRUE(isShown(panel("imgHasReceived1")));
    EXPECT_TRUE(isShown(panel("imgHasReceived2")));
    EXPECT_THAT(textOf(panel("layoutLeftInfo")), HasSubstr("积分达到8000可获得"));
    EXPECT_THAT(cells(panel("itemScoreReward"), {1}), ElementsAre(std::pair{6, int64_t{3000}}));
    // One second beyond the end; the clock must stop at zero and not run below it.
    advance(601);
    EXPECT_EQ(textOf(panel("textActTime")), "00:00:00");
}

TEST_F(TowerScreens, AClimbShowsItsPictureFromTwoSecondsToFourAndASecondChangeHoldsIt) {
    enter();
    // There is no earlier layer to compare with, so the first record brings no picture however
    // long the test waits.
    layer(1, 1);
    advance(5);
    EXPECT_FALSE(isShown(panel("imgLayerDesc"))) << "the first record ever";
    layer(1, 1, 100, 2);
    advance(5);
    EXPECT_FALSE(isShown(panel("imgLayerDesc"))) << "the same layer";

    layer(2, 2);
    // 1.9 seconds after the change the picture is still due; the next 0.2 carry it past two
    // seconds, and 2 more past four, where picture and effect are gone.
    advance(1.9);
    EXPECT_FALSE(isShown(panel("imgLayerDesc")));
    advance(0.2);
    EXPECT_TRUE(isShown(panel("imgLayerDesc")));
    EXPECT_EQ(frameOf(panel("imgLayerDesc")), "1.png");
    EXPECT_THAT(pictureEffects(), ElementsAre(30052));
    shot("climbed");
    advance(2);
    EXPECT_FALSE(isShown(panel("imgLayerDesc")));
    EXPECT_THAT(pictureEffects(), testing::IsEmpty());

    layer(3, 3);
    advance(3);
    // Comes three seconds after the first change, while that one's picture is up. 3.5 seconds
    // later the first change is 6.5 old, so the picture shows only if the first one's hiding at
    // four seconds was cancelled.
    layer(4, 4);
    advance(3.5);
    EXPECT_TRUE(isShown(panel("imgLayerDesc"))) << "four seconds after the second change";
    advance(1);
    EXPECT_FALSE(isShown(panel("imgLayerDesc")));
}

TEST_F(TowerScreens, AFallIsDrawnAsAFallEvenAsTheFirstChangeThePanelSees) {
    layer(6, 6);  // before the panel has been made
    enter();
    // The panel has drawn no layer yet, so 5 is judged against the record of 6 that it replaces.
    layer(5, 6);
    advance(2.1);
    EXPECT_EQ(frameOf(panel("imgLayerDesc")), "2.png");
    EXPECT_THAT(pictureEffects(), ElementsAre(30051));
    shot("fell");
    advance(3);

    layer(2, 6);
    // Lets the picture of the fall to layer 2 run out, or it would still show at the check below.
    advance(5);
    layer(1, 6);
    advance(2.1);
    EXPECT_FALSE(isShown(panel("imgLayerDesc"))) << "no picture on arrival at the first layer";
    // The model must follow to layer 1 even though nothing was drawn for it.
    EXPECT_EQ(TowerCtrl::instance->getModel().getCurLayer(), 1);
}

TEST_F(TowerScreens, TheGoldCountdownKeepsItsFirstRecordAndStopsOnceAtZero) {
    enter();
    EXPECT_EQ(textOf(panel("textName1")), config::lang[1714]) << "the layout's text until a record";
    // first_time is a length, 125 seconds or 2 minutes 5, while gold_time is a moment on the
    // server's clock, here 65 seconds ahead.
    receive(U20506{
        .first_name = "张三", .first_time = 125, .gold_name = "李四", .gold_time = static_cast<uint32_t>(now() + 65)});
    EXPECT_EQ(textOf(panel("textName1")), "张三");
    EXPECT_EQ(textOf(panel("textTime1")), "2分5秒");
    EXPECT_EQ(textOf(panel("textName2")), "李四");
    EXPECT_EQ(textOf(panel("textTime2")), config::lang.format(TowerTexts::kGoldSettles, "1分5秒"));
    EXPECT_THAT(cells(panel("itemHonor"), {1, 2}),
                ElementsAre(std::pair{3300104, int64_t{1}}, std::pair{3300103, int64_t{1}}));
    shot("honours");

    // The later record changes the name but not the running countdown. It also has no first name,
    // which empties the time of the first honour.
    receive(U20506{.gold_name = "王五", .gold_time = static_cast<uint32_t>(now() + 600)});
    EXPECT_EQ(textOf(panel("textName2")), "王五");
    EXPECT_EQ(textOf(panel("textTime1")), "") << "nobody has reached the top";
    advance(5);
    // 65 - 5 leaves one minute; had the new time been taken, nearly ten would remain.
    EXPECT_EQ(textOf(panel("textTime2")), config::lang.format(TowerTexts::kGoldSettles, "1分0秒"));
    // Ten seconds more than are left, so the text has to rest at zero.
    advance(70);
    EXPECT_EQ(textOf(panel("textTime2")), config::lang.format(TowerTexts::kGoldSettles, "0秒"));

    // With nobody holding the gold, the countdown text goes as well and does not stay at its zero.
    receive(U20506{.first_name = "张三", .gold_name = ""});
    EXPECT_EQ(textOf(panel("textTime2")), "");
}

TEST_F(TowerScreens, TheBlockTakesTheTasksPlaceFoldsAwayAndBackAndTheLeaveButtonLeaves) {
    ASSERT_TRUE(isShown("TaskPanelNode"));
    enter();
    EXPECT_FALSE(isShown("TaskPanelNode"));
    EXPECT_FALSE(isShown("GuideTaskPanelNode"));
    EXPECT_FALSE(isShown(panel("btnInfoShow")));
    tap(panel("Button_1"));
    // Long enough for the slide to end: the block then stands 283 to the left, and the button that
    // brings it back is shown.
    advance(0.4);
    EXPECT_TRUE(isShown(panel("btnInfoShow")));
    EXPECT_FLOAT_EQ(find(panel("layoutLeftInfo")).getPosition().x, -283);
    tap(panel("btnInfoShow"));
    advance(0.4);
    EXPECT_FALSE(isShown(panel("btnInfoShow")));
    EXPECT_FLOAT_EQ(find(panel("layoutLeftInfo")).getPosition().x, 0);

    tap(panel("Button_3"));
    EXPECT_TRUE(hasSent<P13014>());
    // The button only sends the request. The test changes the scene itself, as the server's answer
    // would, and the task block returns with it.
    changeScene(1001);
    settle();
    EXPECT_FALSE(isOpen(kPanel));
    EXPECT_TRUE(isShown("TaskPanelNode"));
}

TEST_F(TowerScreens, TheCrossTowersFirstHonourIsTheFirstOfTheRankingWhichItAsksForEveryTenSeconds) {
    run(config::ACTIVITY::ACT_ID_CROSS_TOWER, 300);
    enter(kCrossMap);
    EXPECT_EQ(textOf(panel("text5")), config::lang[TowerTexts::kCrossClimbHeading]);
    EXPECT_EQ(textOf(panel("text6")), config::lang[TowerTexts::kCrossFirstArrivalHeading]);
    EXPECT_EQ(frameOf(panel("Image_20")), "text_desc_3.png");
    // The first honour is a ranking place here and not a time, so its time line is hidden.
    EXPECT_FALSE(isShown(panel("textTime1")));
    EXPECT_EQ(textOf(panel("textName1")), "");

    receive(U32403{.cell = 9, .cell_max = 9, .score = 4200});
    EXPECT_EQ(textOf(panel("textCurLayer")), config::lang.format(TowerTexts::kCrossLayerName, "九"));
    EXPECT_EQ(textOf(panel("textNextLayerDesc")), config::lang[TowerTexts::kCrossOnTop]);

    EXPECT_FALSE(hasSent<P32404>()) << "the first ten seconds after opening";
    advance(10);
    EXPECT_EQ(countSent<P32404>(), 1);
    // The second entry has rank 1, so the name comes from the rank and not from the order of
    // arrival.
    receive(U32405{.list = {{.rank = 2, .name = "乙", .score = 10}, {.rank = 1, .name = "甲", .score = 20}}});
    EXPECT_EQ(textOf(panel("textName1")), "甲");
    // Brings a first name too, which would overwrite the ranking's leader if it were used as in
    // the other tower.
    receive(U32406{.first_name = "别人", .gold_name = "丙", .gold_time = static_cast<uint32_t>(now() + 30)});
    EXPECT_EQ(textOf(panel("textName1")), "甲") << "only a ranking names the first honour's holder";
    shot("across");
    // Twenty seconds after the first wait began the count is 2, so the asking repeats and is not a
    // single delayed request.
    advance(10);
    EXPECT_EQ(countSent<P32404>(), 2);
}

// The lobbies ------------------------------------------------------------------------------------------------------

TEST_F(TowerScreens, TheTowerLobbyAsksForTheChampionAndDrawsWhateverLooksItKnows) {
    std::vector<OpenedView> jumps;
    scope.listen(MainEvent::OPEN_VIEW, [&](const OpenedView& jump) { jumps.push_back(jump); });
    CommonCtrl::instance->openContainer("Tower");
    // No champion has been received yet, so the vacant picture stands and the name is hidden.
    settle();
    EXPECT_TRUE(hasSent<P20500>());
    EXPECT_TRUE(isShown("TowerUI/imgVacant"));
    EXPECT_FALSE(isShown("TowerUI/textName"));
    EXPECT_EQ(textOf("TowerUI/textOpenDesc"), config::ActiveHallData.DATA2.at(1).timestr);
    EXPECT_THAT(cells("TowerUI/itemReward", {1, 2, 3, 4}),
                ElementsAre(std::pair{5010001, int64_t{1}}, std::pair{3020104, int64_t{1}},
                            std::pair{3020103, int64_t{1}}, std::pair{6, int64_t{1}}));
    // Opening the lobby reports one jump, of kind 1 and with the id 22.
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0].kind, 1);
    EXPECT_EQ(jumps[0].id, Value(22));

    // A looks key without a row of the attribute table is left out; the rest still stands.
    receive(U20501{.name = "萧远山",
                   .show_arg = {{.key = 46, .value = 1}, {.key = 250, .value = 9}, {.key = 81, .value = 151}}});
    EXPECT_FALSE(isShown("TowerUI/imgVacant"));
    EXPECT_EQ(textOf("TowerUI/textName"), "萧远山");
    shot("champion");

    // An answer without a name counts as no champion even though it has a look. The vacant picture
    // returns, and the name line, now shown, is empty.
    receive(U20501{.show_arg = {{.key = 46, .value = 1}}});
    EXPECT_TRUE(isShown("TowerUI/imgVacant"));
    EXPECT_TRUE(isShown("TowerUI/textName"));
    EXPECT_EQ(textOf("TowerUI/textName"), "");
}

TEST_F(TowerScreens, TheWayInOpensOnlyWhileTheActivityRunsAndClosesTheContainerAtOnce) {
    CommonCtrl::instance->openContainer("Tower");
    settle();
    // Refused: no request goes out, the player gets the notice, and the lobby stays open.
    tap("TowerUI/Button_4");
    EXPECT_FALSE(hasSent<P20502>());
    EXPECT_THAT(notices, ElementsAre(config::lang[CommonTexts::kActivityNotRunning]));
    EXPECT_TRUE(isOpen("TowerUI"));

    run(config::ACTIVITY::ACT_ID_TOWER, 600);
    // With the activity running the same button sends the request, and the container closes
    // without waiting for the scene to change.
    tap("TowerUI/Button_4");
    EXPECT_TRUE(hasSent<P20502>());
    settle();
    EXPECT_FALSE(isOpen("TowerUI"));
}

TEST_F(TowerScreens, TheCrossLobbyShowsTheHeldChampionWithoutAskingAndItsOwnRulesAndShop) {
    // Arrives before the lobby opens, so the champion is already held. Clearing the sent messages
    // afterwards leaves only what the opening itself asks for.
    receive(U32401{.rid = {3, 4}, .name = "修罗王", .show_arg = {{.key = 46, .value = 2}, {.key = 81, .value = 151}}});
    peer().clearSent();
    CommonCtrl::instance->openContainer("Asura");
    settle();
    EXPECT_FALSE(hasSent<P32400>());
    EXPECT_EQ(textOf("TowerUI/Text_5"), config::lang[TowerTexts::kCrossTitle]);
    EXPECT_EQ(frameOf("TowerUI/Image_13"), "bg.jpg");
    EXPECT_EQ(textOf("TowerUI/textName"), "修罗王");
    shot("across");
    // The last reward cell keeps a margin from the way in, which it touched.
    constexpr float kMargin = 8;
    const std::optional<engine::Rect> lastCell = support::inkOf(find("TowerUI/itemReward4"));
    const std::optional<engine::Rect> wayIn = support::inkOf(find("TowerUI/Button_4"));
    // Either area may be empty, and the comparison below reads both.
    ASSERT_TRUE(lastCell && wayIn);
    EXPECT_GE(wayIn->minX() - lastCell->maxX(), kMargin);

    tap("TowerUI/Button_2");
    settle();
    // substr counts bytes, and a Chinese character takes three in UTF-8, so 12 does not cut one of
    // them in half.
    EXPECT_THAT(screenText(), HasSubstr(config::lang[TowerTexts::kCrossRules].substr(0, 12)));
}

// The score ranking ------------------------------------------------------------------------------------------------

TEST_F(TowerScreens, TheRankingShowsEachEntrysOwnRankInRisingOrderAndTheOwnLine) {
    enter();
    tap(panel("Button_1_0"));
    settle();
    ASSERT_TRUE(isOpen("TowerRankUI"));
    EXPECT_TRUE(hasSent<P20504>());
    // Until an answer comes the list is empty, and the own line still shows the layout's
    // placeholder texts, 1 and 名字.
    EXPECT_EQ(textOf("TowerRankUI/listRank"), "");
    EXPECT_EQ(textOf("TowerRankUI/textSelfRank"), "1");
    EXPECT_EQ(textOf("TowerRankUI/textSelfName"), "名字");

    // The entries arrive out of order and with gaps in their ranks. The expected 1, 3, 5 shows
    // that they are sorted and that each prints its own rank, not its row number. An own rank of 0
    // reads as not ranked.
    receive(U20505{.rank_self = 0,
                   .score_self = 1200,
                   .list = {{.rank = 5, .name = "戊", .score = 100},
                            {.rank = 1, .name = "甲", .score = 900},
                            {.rank = 3, .name = "丙", .score = 500}}});
    EXPECT_EQ(textOf("TowerRankUI/listRank"), "1|甲|900|3|丙|500|5|戊|100");
    EXPECT_EQ(textOf("TowerRankUI/textSelfRank"), "未上榜");
    EXPECT_EQ(textOf("TowerRankUI/textSelfScore"), "1200");
    EXPECT_EQ(textOf("TowerRankUI/textSelfName"), roleVo().name);
    shot("ranking");

    // An answer with an empty list must remove the rows of the one before it.
    receive(U20505{.rank_self = 4, .score_self = 300});
    EXPECT_EQ(textOf("TowerRankUI/listRank"), "");
    EXPECT_EQ(textOf("TowerRankUI/textSelfRank"), "4");

    tap("TowerRankUI/Button_6");
    settle();
    EXPECT_FALSE(isOpen("TowerRankUI"));

    // Arrives while the window is closed. Opening it again must ask anew and show the placeholder
    // 1, not the 2 held from this answer; clearing first keeps the request of the first opening
    // out of the check.
    receive(U20505{.rank_self = 2, .list = {{.rank = 2, .name = "乙"}}});
    peer().clearSent();
    tap(panel("Button_1_0"));
    settle();
    EXPECT_TRUE(hasSent<P20504>());
    EXPECT_EQ(textOf("TowerRankUI/textSelfRank"), "1") << "nothing drawn before the new answer";
    EXPECT_EQ(textOf("TowerRankUI/listRank"), "");
}

}  // namespace
}  // namespace game
