/*
 * Plays dungeon runs from the client's side by feeding it the packets a server would send, then
 * checks which windows are open, what they show and which requests went out. A normal run follows
 * a fixed order: the entry request, the answer U13518, the change to the dungeon's map, then
 * counts and results, and at last a change back to the field. The record behind getCurFbData ties
 * these steps together, from the entry until the return. Counts carry absolute end times on the
 * server's clock, which the tests then move forward.
 */
#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMultiData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_210.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/SettlementEvent.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenTexts.h"
#include "game/main/ActivityPanel.h"
#include "game/main/MainView.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "sys/Time.h"

namespace game {
namespace {

using testing::ElementsAre;

// A change to this map is how the tests end a run, whatever the client asked for before.
constexpr int kFieldMap = 1001;

class DungeonScene : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(FBEvent::FB_ENTER, [this](int id) { entered.push_back(id); });
    }
    // The listener captures this fixture, so it is ended before the base class takes the game
    // down.
    void TearDown() override {
        scope.end();
        InGame::TearDown();
    }

    static FuBenMainCtrl& ctrl() { return *FuBenMainCtrl::instance; }
    // Packets carry the second at which a count ends, not its length, so a count of n seconds is
    // sent as now() + n.
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    static bool hudShown() { return MainView::instance->getActivityPanel()->root().isVisibleInTree(); }

    /// Enters as a lobby does, and has the server move the role in.
    void enter(int id, bool showView = true) {
        // With showView false the run is entered without its lobby, and the return to the field
        // then reopens none.
        ctrl().enterFuben(*ctrl().getBaseDataById(id), showView);
        EXPECT_EQ(sent<proto::P13501>().id, static_cast<uint32_t>(id));
        // The acceptance comes before the scene change, so the run's record already stands when
        // the map changes.
        receive(proto::U13518{.id = proto::fit(id), .res = 1});
        const auto& row = *ctrl().getBaseDataById(id);
        changeScene(row.maps, engine::Vec2(row.enter_point.x, row.enter_point.y));
        settle();
    }
    void backToField() {
        changeScene(kFieldMap);
        settle();
    }

    sys::Scope scope;
    // Ids from FB_ENTER in the order of arrival. A return to the field does not clear them, so a
    // test with several runs expects the whole list.
    std::vector<int> entered;
};

TEST_F(DungeonScene, OpensTheBarOfTheDungeonsKindAndHidesTheMainScreensMenus) {
    // A container is opened first so that the check on InterfaceUI after the entry has a window to
    // find closed.
    CommonCtrl::instance->openContainer("Rank");
    settle();
    enter(1);
    EXPECT_FALSE(isOpen("InterfaceUI"));
    EXPECT_TRUE(isOpen("FubenSceneView"));
    EXPECT_EQ(textOf("fbNameText"), config::lang[FuBenTexts::kAdvanceTitle]);
    EXPECT_TRUE(isShown("FubenSceneView/Button_1"));
    EXPECT_FALSE(isShown("stepPanel"));
    EXPECT_FALSE(hudShown());
    EXPECT_THAT(entered, ElementsAre(1));

    // The first story stages cannot be left; the beauty tower shows its chapter's step and name.
    backToField();
    enter(5);
    EXPECT_FALSE(isShown("FubenSceneView/Button_1"));
    backToField();
    // The step is not taken from the table's row but set on the record by hand, which enter() has
    // no way to do, so the entry is spelled out here.
    FubenRecord chapter = FubenRecord::of(*ctrl().getBaseDataById(302));
    chapter.step = 3;
    ctrl().enterFuben(chapter);
    receive(proto::U13518{.id = 302, .res = 1});
    changeScene(ctrl().getBaseDataById(302)->maps);
    settle();
    EXPECT_TRUE(isShown("stepPanel"));
    EXPECT_FALSE(isShown("fbNameText"));
    EXPECT_EQ(textOf("stepNameText"), "美人塔·第二章");
    EXPECT_THAT(entered, ElementsAre(1, 5, 302));
}

TEST_F(DungeonScene, TheBarShowsNoSampleTimeAndTheTargetsPlateSitsUnderIt) {
    // Gives a node's rectangle in world coordinates, from its own origin to its content size. Only
    // there can the plate and the parts of the bar be compared, as they hang under different
    // parents.
    const auto box = [this](std::string_view name) {
        const auto& widget = find<engine::Node>(name);
        return widget.getNodeToWorld().bounds({{}, widget.getContentSize()});
    };
    // Measured before the entry as the height to which the plate must return after the run.
    const float onTheField = box("HpInfoPanelNode/barBg").minY();
    enter(1);
    EXPECT_EQ(textOf("fbTimeText"), "") << "no sample time before the dungeon's count";
    const engine::Rect plate = box("HpInfoPanelNode/barBg");
    for (const std::string_view part : {"Button_1", "timeImg", "Image_2", "fbBeginImg"}) {
        // Rectangles that merely touch share an edge of zero width or height, so the product is 0
        // and they pass; only a real overlap in both directions fails.
        const engine::Size overlap = plate.intersection(box(fmt::format("FubenSceneView/{}", part))).size;
        EXPECT_EQ(overlap.width * overlap.height, 0) << part << " under the target's plate";
    }
    backToField();
    EXPECT_EQ(box("HpInfoPanelNode/barBg").minY(), onTheField);
}

// The start count runs 5 seconds. After 4 it reads 00:01; after 6 it is past its end and still
// reads 00:01, not 00:00, and only the start image has gone. The automatic battle does not begin
// with the end of this count but with U13504, which brings the fight's own count.
TEST_F(DungeonScene, CountsTheStartDownToItsLastSecondAndThenTheFight) {
    enter(1);
    receive(proto::U13503{.id = 1, .type = proto::U13503::kBeforeFight, .end_ts = now() + 5});
    settle();
    EXPECT_TRUE(isShown("fbBeginImg"));
    EXPECT_EQ(textOf("fbTimeText"), "00:05");
    advance(4);
    EXPECT_EQ(textOf("fbTimeText"), "00:01");
    EXPECT_TRUE(isShown("fbBeginImg"));
    advance(2);
    EXPECT_EQ(textOf("fbTimeText"), "00:01");
    EXPECT_FALSE(isShown("fbBeginImg"));
    EXPECT_FALSE(OperateCtl::instance->isHang());

    // 3725 seconds are 3600 + 2 * 60 + 5, so the text gains an hours field and reads 01:02:05.
    receive(proto::U13504{.id = 1, .end_ts = now() + 3725});
    settle();
    EXPECT_EQ(textOf("fbTimeText"), "01:02:05");
    EXPECT_TRUE(OperateCtl::instance->isHang());
    advance(1);
    EXPECT_EQ(textOf("fbTimeText"), "01:02:04");
}

// A confirmed exit from dungeon 2 sends P13502 and closes the bar at once, before any scene
// change. From dungeon 3 the same taps send P13533 instead, and the bar stays because the run
// still has to be settled.
TEST_F(DungeonScene, LeavesByTheExitButtonOrSettlesTheExperienceDungeonFirst) {
    enter(2);
    tap("FubenSceneView/Button_1");
    EXPECT_THAT(screenText(), testing::HasSubstr(config::lang[CommonTexts::kLeaveDungeon]));
    tap("sureBtn");
    EXPECT_TRUE(hasSent<proto::P13502>());
    EXPECT_FALSE(isOpen("FubenSceneView"));

    backToField();
    // Without this the P13502 of the first run would still be found, and the check that the second
    // run sends none would fail.
    peer().clearSent();
    enter(3);
    tap("FubenSceneView/Button_1");
    tap("sureBtn");
    EXPECT_TRUE(hasSent<proto::P13533>());
    EXPECT_FALSE(hasSent<proto::P13502>());
    EXPECT_TRUE(isOpen("FubenSceneView"));
}

TEST_F(DungeonScene, ComesBackToTheLobbyItCameFromWithTheMainScreenWhole) {
    enter(3);
    // The packet names no dungeon; its result belongs to the experience dungeon.
    receive(proto::U13506{.grade = 2, .kill = 150, .exp = 90000});
    settle();
    EXPECT_TRUE(isOpen("SettlementJingyanView"));
    tap("SettlementJingyanView/Button_1");
    EXPECT_TRUE(hasSent<proto::P13502>());
    // Emptied so that the P13507 looked for below can only come from the return to the field.
    peer().clearSent();
    backToField();
    EXPECT_FALSE(isOpen("FubenSceneView"));
    EXPECT_TRUE(hudShown());
    EXPECT_TRUE(hasSent<proto::P13507>());  // the experience lobby asks for its record
    EXPECT_EQ(ctrl().getCurFbData(), nullptr);

    // Without its lobby, or from a dungeon that the server moved the role into unasked, nothing reopens.
    enter(1, false);
    peer().clearSent();
    backToField();
    EXPECT_FALSE(hasSent<proto::P13507>());
    // No table row has this id, so the answer leaves no record. The bar opens all the same once
    // the role stands on a dungeon's map, and the return must put the main screen back without
    // one.
    receive(proto::U13518{.id = 77777, .res = 1});
    changeScene(ctrl().getBaseDataById(16)->maps);
    settle();
    EXPECT_TRUE(isOpen("FubenSceneView"));
    backToField();
    EXPECT_TRUE(hudShown());
    EXPECT_FALSE(isOpen("FubenSceneView"));
}

TEST_F(DungeonScene, EachKindComesBackToItsOwnLobby) {
    // A lobby behind a locked tab would not open, so every tab used below is unlocked first; the
    // last case needs the rebirth tabs, not the dungeon ones.
    support::unlockEveryFunction();
    support::unlockEveryTabOf("fun_open_fuben");
    support::unlockEveryTabOf("fun_open_rebirth");
    // By the lobby's layout; the two beauty lobbies share one.
    const std::pair<int, std::string_view> cases[] = {
        {1, "JinjieView"}, {3, "JingyanView"},    {4, "PataView"},       {10, "JuqingView"},
        {20, "VipView"},   {301, "MeiRenViewUI"}, {501, "MeiRenViewUI"}, {9001, "RoleRebirthUI"},
    };
    for (const auto& [dungeon, lobby] : cases) {
        SCOPED_TRACE(dungeon);
        enter(dungeon);
        EXPECT_FALSE(isOpen(lobby));
        backToField();
        EXPECT_TRUE(isOpen(lobby));
        // The lobby just checked is closed again, or the next case would start with it open. The
        // cases 301 and 501 share a layout, so there the check during the run would fail.
        CommonCtrl::instance->cleanView();
        settle();
    }
}

// A team entry sends P21009 without naming a dungeon; the id comes with U13518. The grade arrives
// before the scene change and has to last through the run, and the return clears both it and the
// record.
TEST_F(DungeonScene, TheTeamDungeonIsNamedByTheServersAnswerAndItsGradeGoesWithTheRun) {
    setAttr("role_lev", 250);  // step 2, which plays the third step's row
    ctrl().enterMultiFuben();
    EXPECT_TRUE(hasSent<proto::P21009>());
    receive(proto::U13518{.id = 201, .res = 1});
    receive(proto::U13520{.end_ts = 1000, .grade = 5});
    changeScene(ctrl().getBaseDataById(201)->maps);
    settle();
    ASSERT_NE(ctrl().getCurFbData(), nullptr);
    EXPECT_EQ(ctrl().getCurFbData()->id, 201);
    EXPECT_EQ(ctrl().getCurFbData()->type, config::kTeamDungeon);
    EXPECT_EQ(textOf("fbNameText"), ctrl().getBaseDataById(config::DungeonMultiData.DATA1.at(300).dun_id)->name);
    ASSERT_NE(ctrl().getMultiGrade(), nullptr);
    // A team record during the run, as a team-mate's, leaves the run's record and its way back to the lobby.
    receive(proto::U21006{.rid = roleVo().id, .mems = {{.rid = roleVo().id, .name = roleVo().name}}});
    settle();
    EXPECT_EQ(ctrl().getCurFbData()->id, 201);
    EXPECT_TRUE(ctrl().getCurFbData()->showView);
    backToField();
    EXPECT_EQ(ctrl().getMultiGrade(), nullptr);
    EXPECT_EQ(ctrl().getCurFbData(), nullptr);

    // A team that breaks up before its run leaves no mark of it.
    ctrl().joinMultiTeam();
    receive(proto::U21014{});
    EXPECT_EQ(ctrl().getCurFbData(), nullptr);

    // A team's mark does not make a dungeon of another kind the team's.
    ctrl().joinMultiTeam();
    // The record is built from the answered id, so its type is that of dungeon 1 although joining
    // a team had marked a team run.
    receive(proto::U13518{.id = 1, .res = 1});
    ASSERT_NE(ctrl().getCurFbData(), nullptr);
    EXPECT_EQ(ctrl().getCurFbData()->id, 1);
    EXPECT_EQ(ctrl().getCurFbData()->type, ctrl().getBaseDataById(1)->type);
}

TEST_F(DungeonScene, TheWayBackFromATeamRunOpensItsLobbyOnlyWhileItHasSomethingToDo) {
    support::unlockEveryFunction();
    support::unlockEveryTabOf("fun_open_multilefuben");
    // Both runs go through the same steps, so only the grades received between them can account
    // for the lobby opening after the second.
    const auto run = [&] {
        ctrl().enterMultiFuben();
        receive(proto::U13518{.id = 201, .res = 1});
        changeScene(ctrl().getBaseDataById(201)->maps);
        settle();
        backToField();
    };
    run();
    EXPECT_FALSE(isOpen("MultiFubenView"));
    // The day's best grade is short of the highest: the lobby's dot is on.
    receive(proto::U21000{.grade_max = 4, .grade_gain = 0});
    run();
    EXPECT_TRUE(isOpen("MultiFubenView"));
}

// The return shows the loss only if no U13530 came during that run. Of the four runs the first and
// the last have no result and show it; the two between have one and do not, the second of them
// entered with showView false.
TEST_F(DungeonScene, ACoupleRunLeftBeforeItsResultShowsTheLossOnce) {
    enter(400);
    backToField();
    EXPECT_TRUE(isOpen("SettlementFailView"));
    EXPECT_TRUE(isShown("selfLevelImg"));
    tap("SettlementFailView/Button_1");
    settle();

    enter(400);
    receive(proto::U13530{.id = 400, .res = 1});
    settle();
    tap("SettlementMarryView/Button_1");
    backToField();
    EXPECT_FALSE(isOpen("SettlementFailView"));

    // A run's result belongs to that run, also when it was entered without its tab: the next run left early shows
    // the loss.
    enter(400, false);
    receive(proto::U13530{.id = 400, .res = 1});
    settle();
    tap("SettlementMarryView/Button_1");
    backToField();
    EXPECT_FALSE(isOpen("SettlementFailView"));
    enter(400);
    backToField();
    EXPECT_TRUE(isOpen("SettlementFailView"));
    EXPECT_TRUE(isShown("selfLevelImg"));
}

TEST_F(DungeonScene, TheCoupleQuestionClosesWithItsPhaseAndWithTheRun) {
    enter(400);
    receive(proto::U13503{.id = 400, .type = proto::U13503::kQuiz, .end_ts = now() + 20});
    receive(proto::U13523{.list = {{.id = 3}, {.id = 7}}});
    settle();
    ASSERT_TRUE(isOpen("MarryFubenSelectUI"));
    // The next count closes it, whichever phase it counts.
    receive(proto::U13503{.id = 400, .type = proto::U13503::kEnd, .end_ts = now() + 10});
    settle();
    EXPECT_FALSE(isOpen("MarryFubenSelectUI"));

    // The question opens here with no new quiz count before it, so this time it is the scene
    // change alone that has to close it.
    receive(proto::U13523{.list = {{.id = 3}}});
    settle();
    ASSERT_TRUE(isOpen("MarryFubenSelectUI"));
    backToField();
    EXPECT_FALSE(isOpen("MarryFubenSelectUI"));
}

TEST_F(DungeonScene, AResultCountsDownFromTheHeldCountAndClosesWithoutLeaving) {
    enter(1);
    receive(proto::U13511{.id = 1, .res = 1, .list = {{.base_id = 4110101, .bind = 1, .quantity = 2}}});
    // The held count is followed whichever dungeon it names, and in place of the table's seconds.
    constexpr int kCount = 8;
    // If the table held the same number of seconds, the test could not tell which of the two
    // sources the screen had followed.
    ASSERT_NE(config::DungeonData.sec.at("1_3").sec, kCount);
    receive(proto::U13503{.id = 2, .type = proto::U13503::kEnd, .end_ts = now() + kCount});
    settle();
    EXPECT_TRUE(isOpen("SettlementJinjieView"));
    EXPECT_TRUE(isShown("item_1"));
    EXPECT_FALSE(isShown("item_2"));
    // After 7 of the 8 seconds the screen must still stand, and the eighth closes it, which pins
    // the end to the exact second.
    advance(kCount - 1);
    EXPECT_TRUE(isOpen("SettlementJinjieView"));
    advance(1);
    EXPECT_FALSE(isOpen("SettlementJinjieView"));
    // The server moves the role out when the result's time is up.
    EXPECT_FALSE(hasSent<proto::P13502>());
}

}  // namespace
}  // namespace game
