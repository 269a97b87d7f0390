// The result screens of the dungeons through their one dispatcher: which screen a result opens, the close count that
// follows the dungeon's own, the close-all, and what each screen's buttons send.
#include <algorithm>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonTowerData.h"
#include "data/cfg/Lang.h"
#include "data/proto/proto_135.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CloseCountdown.h"
#include "game/common/CommonTexts.h"
#include "game/common/SettlementCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenTexts.h"
#include "game/fuben/ResultCountdown.h"
#include "game/fuben/pata/FuBenPataTexts.h"
#include "game/fuben/pata/SettlementPataView.h"
#include "game/marry/fuben/MarryFubenTexts.h"
#include "support/InGame.h"
#include "sys/Time.h"

namespace game {
namespace {

using proto::U13503;
using proto::U13511;

constexpr int kFieldMap = 1001;
// Ids of dungeons, as the replies carry them. The seconds a result screen counts on its own stand
// in DungeonData.sec, under "1_3" for dungeon 1 and "4_3" for dungeon 4.
constexpr int kAdvance = 1;
constexpr int kTower = 4;
constexpr int kBeautyTower = 301;
constexpr int kCouple = 400;

// Where a node stands in its parent's drawing order: later ones are drawn over earlier ones.
size_t drawIndex(const engine::Node& node) {
    const auto& siblings = node.getParent()->getChildren();
    // Looks the node up by address among its parent's children, so the node must have a parent.
    return static_cast<size_t>(std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == &node; }) -
                               siblings.begin());
}

class SettlementScreens : public support::InGame {
protected:
    void SetUp() override {
        // The base fixture comes up first and goes down last, so the listener lives only while the
        // game does and adds no notice during the base's teardown.
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
    }
    void TearDown() override {
        scope.end();
        InGame::TearDown();
    }

    static FuBenMainCtrl& dungeons() { return *FuBenMainCtrl::instance; }
    static uint32_t now() { return static_cast<uint32_t>(sys::Time::instance->getServerTime()); }
    static std::string closesIn(int64_t seconds) { return config::lang.format(CommonTexts::kClosesIn, seconds); }
    static std::vector<proto::ItemEntry> items(int count) {
        std::vector<proto::ItemEntry> list;
        for (int i = 0; i < count; ++i)
            list.push_back({.base_id = 4110101, .bind = 1, .quantity = static_cast<uint64_t>(i + 1)});
        return list;
    }

    // Plays a whole entry: the request, the server's acceptance, then the change to the dungeon's
    // map at its entry point. What was sent on the way is cleared last, so a later hasSent or
    // countSent sees only what the test itself brings about. The id must have a base row, as the
    // result is dereferenced.
    void enter(int id) {
        const config::DungeonRow& row = *dungeons().getBaseDataById(id);
        dungeons().enterFuben(row);
        receive(proto::U13518{.id = proto::fit(id), .res = 1});
        changeScene(row.maps, engine::Vec2(row.enter_point.x, row.enter_point.y));
        settle();
        peer().clearSent();
    }
    void backToField() {
        changeScene(kFieldMap);
        settle();
    }
    std::string frameOf(std::string_view path) { return find<engine::ImageView>(path).getPicture().getFrameName(); }
    std::string titleOf(std::string_view path) { return find<engine::Button>(path).getTitleText(); }

    sys::Scope scope;
    std::vector<std::string> notices;
};

TEST_F(SettlementScreens, AWonRunCountsWithTheDungeonAndClosesWithoutLeaving) {
    enter(kAdvance);
    // The count comes before the result, so it is already held when the screen opens. The screen
    // starts one below the seconds left, 8 - 1 = 7, and shows that 7 twice, on opening and at the
    // first tick.
    receive(U13503{.id = kAdvance, .type = U13503::kEnd, .end_ts = now() + 8});
    receive(U13511{.id = kAdvance, .res = 1, .list = items(5)});
    ASSERT_TRUE(isOpen("SettlementJinjieView"));
    EXPECT_TRUE(isShown("SettlementJinjieView/item_3"));
    EXPECT_EQ(titleOf("SettlementJinjieView/Button_1"), config::lang[FuBenTexts::kLeaveDungeon]);
    std::vector<std::string> shown{textOf("SettlementJinjieView/timeText")};
    for (int second = 1; second <= 7; ++second) {
        advance(1);
        shown.push_back(textOf("SettlementJinjieView/timeText"));
    }
    EXPECT_THAT(shown, testing::ElementsAre(closesIn(7), closesIn(7), closesIn(6), closesIn(5), closesIn(4),
                                            closesIn(3), closesIn(2), closesIn(1)));
    // The tick that reaches 0 closes the screen, eight seconds after it opened.
    advance(1);
    EXPECT_FALSE(isOpen("SettlementJinjieView"));
    EXPECT_FALSE(hasSent<proto::P13502>());
}

TEST_F(SettlementScreens, ANewDungeonCountRestartsTheCountAndTheButtonLeaves) {
    enter(kAdvance);
    receive(U13511{.id = kAdvance, .res = 1, .list = items(1)});
    // With no count received, the screen starts from its row's seconds. The U13503 that follows
    // replaces them at once, without waiting for a tick: an end 21 seconds ahead shows 20.
    EXPECT_EQ(textOf("SettlementJinjieView/timeText"), closesIn(config::DungeonData.sec.at("1_3").sec));
    receive(U13503{.id = kAdvance, .type = U13503::kEnd, .end_ts = now() + 21});
    EXPECT_EQ(textOf("SettlementJinjieView/timeText"), closesIn(20));
    tap("SettlementJinjieView/Button_1");
    EXPECT_TRUE(hasSent<proto::P13502>());
    EXPECT_FALSE(isOpen("SettlementJinjieView"));
}

TEST_F(SettlementScreens, OutsideADungeonTheScreenConfirmsAndCountsTheDungeonsOwnSeconds) {
    // The same count as in the won run, but the role has not entered the dungeon, so it is not
    // followed: the label shows the row's seconds, not 7.
    receive(U13503{.id = kAdvance, .type = U13503::kEnd, .end_ts = now() + 8});
    receive(U13511{.id = kAdvance, .res = 1});
    ASSERT_TRUE(isOpen("SettlementJinjieView"));
    EXPECT_EQ(titleOf("SettlementJinjieView/Button_1"), config::lang[FuBenTexts::kConfirm]);
    EXPECT_EQ(textOf("SettlementJinjieView/timeText"), closesIn(config::DungeonData.sec.at("1_3").sec));
    EXPECT_FALSE(isShown("SettlementJinjieView/item_1"));
}

TEST_F(SettlementScreens, CountsFromTheHeldCountOfAnyDungeonOnlyWhileItLeavesTheClosingValue) {
    const int64_t own = config::DungeonData.sec.at("1_3").sec;
    EXPECT_EQ(syncedStart(own), own) << "no count held";
    // A held count gives a start of ahead - 1, taken only if it is not below closing; otherwise
    // own is used. 11 ahead gives 10. 1 ahead gives 0, which stands when closing is 0 but yields
    // to own when closing is 1, while 2 ahead gives 1 and just passes.
    struct Case {
        uint32_t id;
        int ahead;  ///< The count's end from now.
        int64_t closing;
        int64_t start;
    };
    // The count of another dungeon is held as well: it is never cleared.
    for (const Case c : {Case{1, 11, 0, 10}, Case{2, 11, 0, 10}, Case{1, -1000, 0, own}, Case{1, 1, 0, 0},
                         Case{1, 1, 1, own}, Case{1, 2, 1, 1}}) {
        SCOPED_TRACE(c.ahead);
        const uint32_t base = now();
        // With ahead at -1000 the sum is unsigned and wraps, which still comes to base - 1000, a
        // count long over.
        receive(U13503{.id = c.id, .type = U13503::kEnd, .end_ts = base + c.ahead});
        // Sets the clock back to base, so the seconds left are exactly ahead, however long the
        // receive took.
        sys::Time::instance->setServerTime(base);
        EXPECT_EQ(syncedStart(own, c.closing), c.start);
    }
    EXPECT_EQ(defaultSeconds(1), own);
    EXPECT_EQ(defaultSeconds(99999), kResultSecondsWithoutRow);
}

TEST_F(SettlementScreens, CloseAllDropsAScreenStillLoadingAndAnOpenScreenKeepsItsRecord) {
    // Nothing settles between the open and the close-all, so the close meets a screen that is
    // still loading. The settle after them gives a load that was not dropped the time to appear.
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::fail, .others = FubenResult{.isself = true}});
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
    settle();
    EXPECT_FALSE(isOpen("SettlementFailView"));

    receive(U13511{.id = kAdvance, .res = 0});
    ASSERT_TRUE(isOpen("SettlementFailView"));
    // This record would show selfLevelImg if it were taken. That failImg stays proves an open
    // screen is not refilled, which is why tests wanting another record close the screen first.
    sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW,
              SettlementRecord{.viewType = SettlementType::fail, .others = FubenResult{.isself = true}});
    settle();
    EXPECT_TRUE(isShown("SettlementFailView/failImg"));
    EXPECT_FALSE(isShown("SettlementFailView/selfLevelImg"));
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
    settle();
    EXPECT_FALSE(isOpen("SettlementFailView"));
}

TEST_F(SettlementScreens, AViewTypeWithoutAScreenOpensNothing) {
    // The ladder has a screen, but its own reply opens it, so here its type fares like the numbers
    // 19 and -1. The error check means that such a type is passed over silently, not reported.
    for (const int type : {19, -1, SettlementType::shareBoss, SettlementType::ladder}) {
        SCOPED_TRACE(type);
        SettlementCtrl::instance->openView({}, {.viewType = type, .list = {{.base_id = 4110101, .num = 1}}});
        settle();
        EXPECT_FALSE(isOpen("SettlementFailView"));
        EXPECT_TRUE(takeErrors().empty());
    }
    // Null while no tower screen is open; with one open, the tower test gets the button's node
    // itself.
    EXPECT_EQ(SettlementPataView::getPataBtn("nextBtn"), nullptr);
}

TEST_F(SettlementScreens, TheFailureScreenNamesHowTheRunWasLostAndClosesAfterElevenSeconds) {
    struct Case {
        std::function<void()> lose;
        std::string_view image;
    };
    const Case cases[] = {
        {[&] {
             // Going back to the field with no result received is enough to open the failure
             // screen, with selfLevelImg. A res of 0 gives failImg when it comes in U13511 and
             // levelImg in U13530.
             enter(kCouple);
             backToField();
         },
         "selfLevelImg"},
        {[&] { receive(U13511{.id = kAdvance, .res = 0, .list = items(2)}); }, "failImg"},
        {[&] { receive(proto::U13530{.id = kCouple, .res = 0}); }, "levelImg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        c.lose();
        ASSERT_TRUE(isOpen("SettlementFailView"));
        shot(fmt::format("SettlementFailView-{}", c.image));
        for (const std::string_view image : {"failImg", "levelImg", "selfLevelImg"}) {
            EXPECT_EQ(isShown(fmt::format("SettlementFailView/{}", image)), image == c.image) << image;
        }
        // Holds even for the second case, whose result carries two items.
        EXPECT_FALSE(isShown("SettlementFailView/item_1"));
        sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
        settle();
    }

    receive(U13511{.id = kAdvance, .res = 0});
    // This count arrives after the screen has opened and would show 29 if it were followed. The
    // screen keeps its own instead: 10 after the first tick, 1 after nine more, closed by the
    // eleventh.
    receive(U13503{.id = kAdvance, .type = U13503::kEnd, .end_ts = now() + 30});
    advance(1);
    EXPECT_EQ(textOf("SettlementFailView/timeText"), closesIn(10));
    advance(9);
    EXPECT_EQ(textOf("SettlementFailView/timeText"), closesIn(1));
    advance(1);
    EXPECT_FALSE(isOpen("SettlementFailView"));
    EXPECT_FALSE(hasSent<proto::P13502>());
}

TEST_F(SettlementScreens, TheExperienceScreenStampsItsGradeAndCountsWithTheDungeon) {
    for (const auto& [grade, frame] : {std::pair{4, "settlement_s.png"}, {0, "settlement_c.png"}}) {
        SCOPED_TRACE(grade);
        receive(proto::U13506{.grade = proto::fit(grade), .kill = 150, .exp = 90000});
        ASSERT_TRUE(isOpen("SettlementJingyanView"));
        EXPECT_EQ(frameOf("SettlementJingyanView/scoreImg"), frame);
        EXPECT_EQ(textOf("SettlementJingyanView/hurtText"), "150");
        EXPECT_EQ(textOf("SettlementJingyanView/scoreText"), "90000");
        EXPECT_EQ(textOf("SettlementJingyanView/timeText"), closesIn(config::DungeonData.sec.at("3_3").sec));
        // The effect comes late: effNode is empty on opening and has one child half a second
        // later. It must also stand before scoreImg among its siblings, or it would be drawn over
        // the grade.
        EXPECT_EQ(find("SettlementJingyanView/effNode").getChildren().size(), 0u);
        advance(0.5);
        EXPECT_EQ(find("SettlementJingyanView/effNode").getChildren().size(), 1u);
        EXPECT_LT(drawIndex(find("SettlementJingyanView/effNode")), drawIndex(find("SettlementJingyanView/scoreImg")))
            << "the looping rays hide the grade";
        sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
        settle();
        EXPECT_FALSE(isOpen("SettlementJingyanView"));
    }

    receive(proto::U13506{.grade = 1});
    // A count for the experience dungeon reaches the open screen at once, 6 - 1 = 5. The button
    // then sends P13502 although this test never entered a dungeon.
    receive(U13503{.id = FuBenMainCtrl::kExpDungeonId, .type = U13503::kEnd, .end_ts = now() + 6});
    EXPECT_EQ(textOf("SettlementJingyanView/timeText"), closesIn(5));
    tap("SettlementJingyanView/Button_1");
    EXPECT_TRUE(hasSent<proto::P13502>());
}

TEST_F(SettlementScreens, TheOtherRewardScreensShowTheirOwnCaptionsCellsAndStamp) {
    receive(U13511{.id = kBeautyTower, .res = 1, .list = items(5)});
    ASSERT_TRUE(isOpen("SettlementMeirenFubenView"));
    EXPECT_TRUE(isShown("SettlementMeirenFubenView/item_4"));
    EXPECT_EQ(titleOf("SettlementMeirenFubenView/Button_1"), config::lang[FuBenTexts::kConfirm]);
    // The caption only confirms, since no dungeon was entered, but the tap sends P13502 all the
    // same, once.
    tap("SettlementMeirenFubenView/Button_1");
    EXPECT_EQ(countSent<proto::P13502>(), 1);

    // Only a ques_res of 1 takes the right-answer caption; 0 and 2 both take the wrong one. All
    // three come with res 1, because res 0 in this reply opens the failure screen instead.
    for (const auto& [quiz, caption] : {std::pair{1, MarryFubenTexts::kQuizRight},
                                        {0, MarryFubenTexts::kQuizWrong},
                                        {2, MarryFubenTexts::kQuizWrong}}) {
        receive(proto::U13530{.id = kCouple, .res = 1, .ques_res = proto::fit(quiz), .list = items(1)});
        ASSERT_TRUE(isOpen("SettlementMarryView"));
        shot("SettlementMarryView");
        EXPECT_EQ(textOf("SettlementMarryView/crossTypeText"), config::lang[caption]);
        sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
        settle();
    }

    // The team's result names no dungeon, and counts a few seconds without a count of its own.
    receive(proto::U13519{.grade = 0});
    ASSERT_TRUE(isOpen("SettlementMultiFuben"));
    EXPECT_EQ(frameOf("SettlementMultiFuben/scoreImg"), "settlement_c.png");
    EXPECT_TRUE(isShown("SettlementMultiFuben/Text_4_0"));
    EXPECT_FALSE(isShown("SettlementMultiFuben/item_1"));
    EXPECT_EQ(textOf("SettlementMultiFuben/timeText"), closesIn(kResultSecondsWithoutRow));
    // Nothing settles before the next result, so the second team screen has to take the first
    // one's place at once, with the frame of grade 6 instead of 0. Text_4_0 stands in for the
    // rewards and goes away once there are some.
    sys::fire(SettlementEvent::CLOSE_SETTLEMENT_VIEW);
    receive(proto::U13519{.grade = 6, .list = items(2)});
    EXPECT_EQ(frameOf("SettlementMultiFuben/scoreImg"), "settlement_sss.png");
    EXPECT_FALSE(isShown("SettlementMultiFuben/Text_4_0"));
    EXPECT_TRUE(isShown("SettlementMultiFuben/item_2"));
}

class TowerResult : public SettlementScreens {
protected:
    // The floors cleared go first, because the result screen's buttons depend on them: three offer
    // the next floor, two do not. The ASSERT_TRUE ends only this helper, so a test runs on after a
    // win that opened no screen.
    void win(int cleared) {
        receive(proto::U13517{.cell = proto::fit(cleared), .cell_his = proto::fit(cleared)});
        receive(U13511{.id = kTower, .res = 1, .list = items(2)});
        ASSERT_TRUE(isOpen("SettlementPataView"));
    }
};

TEST_F(TowerResult, GoesOnToTheNextFloorWhenTheRoleMayClimbIt) {
    enter(kTower);
    auto& floors = config::edit(config::DungeonTowerData).DATA1;
    // Puts a level of 500 on entry 3, the one consulted for the step after three cleared floors.
    // Trying 499 and then 500 tests the bound: the target level itself is enough.
    floors.at(3).conds = {{.label = "lev", .target = 1, .target_value = 500}};
    setAttr("role_lev", 499);
    win(3);
    EXPECT_TRUE(isShown("SettlementPataView/nextBtn"));
    EXPECT_TRUE(isShown("SettlementPataView/exitBtn"));
    EXPECT_FALSE(isShown("SettlementPataView/sureBtn"));
    EXPECT_EQ(SettlementPataView::getPataBtn("sureBtn"), findNode("SettlementPataView/sureBtn"));
    tap("SettlementPataView/nextBtn");
    EXPECT_THAT(notices, testing::ElementsAre(config::lang[FuBenPataTexts::kLevelTooLowForNextFloor]));
    // A refused step leaves the screen open, so the same button can be tried again once the level
    // is reached. The accepted step closes it and sends P13501 alone, without the P13502 of
    // leaving.
    EXPECT_TRUE(isOpen("SettlementPataView"));
    EXPECT_FALSE(hasSent<proto::P13501>());

    setAttr("role_lev", 500);
    tap("SettlementPataView/nextBtn");
    EXPECT_EQ(sent<proto::P13501>().id, static_cast<uint32_t>(kTower));
    EXPECT_FALSE(isOpen("SettlementPataView"));
    EXPECT_FALSE(hasSent<proto::P13502>());
}

TEST_F(TowerResult, RefusesTheStepOntoTheTopFloor) {
    enter(kTower);
    // One fewer than the entries of the tower, so the next step would be onto the last of them. It
    // is refused with a notice, and no P13501 goes out.
    win(static_cast<int>(config::DungeonTowerData.DATA1.size()) - 1);
    tap("SettlementPataView/nextBtn");
    EXPECT_THAT(notices, testing::ElementsAre(config::lang[FuBenPataTexts::kTopReached]));
    EXPECT_FALSE(hasSent<proto::P13501>());
}

TEST_F(TowerResult, ClosesOnTheOneAndAtTheSecondFloorLeavesOnceWhicheverWayItCloses) {
    enter(kTower);
    // An end 6 seconds ahead starts the screen at 5. It closes on the 1 instead of the 0, so it
    // lasts five seconds and the 1 is never seen. After three floors the end of the count sends no
    // leave.
    receive(U13503{.id = kTower, .type = U13503::kEnd, .end_ts = now() + 6});
    win(3);
    std::vector<std::string> shown{textOf("SettlementPataView/timeText")};
    for (int second = 1; second <= 4; ++second) {
        advance(1);
        shown.push_back(textOf("SettlementPataView/timeText"));
    }
    EXPECT_THAT(shown, testing::ElementsAre(closesIn(5), closesIn(5), closesIn(4), closesIn(3), closesIn(2)));
    advance(1);
    EXPECT_FALSE(isOpen("SettlementPataView"));
    EXPECT_FALSE(hasSent<proto::P13502>());

    // After two floors only leaving is offered, and the tap on sureBtn and the end of the count
    // each send a single P13502.
    win(2);
    EXPECT_FALSE(isShown("SettlementPataView/nextBtn"));
    EXPECT_TRUE(isShown("SettlementPataView/sureBtn"));
    tap("SettlementPataView/sureBtn");
    EXPECT_EQ(countSent<proto::P13502>(), 1);

    peer().clearSent();
    win(2);
    // A screen that closes on the 1 lasts as many seconds as it starts from, as the 5 did above,
    // so the row's own seconds are just enough to close this one.
    advance(config::DungeonData.sec.at("4_3").sec);
    EXPECT_FALSE(isOpen("SettlementPataView"));
    EXPECT_EQ(countSent<proto::P13502>(), 1);
}

TEST_F(TowerResult, OutsideTheDungeonOnlyLeaves) {
    // Followed, this count would show 5. Outside the dungeon it is passed over for the row's
    // seconds, and the next floor is not offered even with three cleared.
    receive(U13503{.id = kTower, .type = U13503::kEnd, .end_ts = now() + 6});
    win(3);
    EXPECT_FALSE(isShown("SettlementPataView/nextBtn"));
    EXPECT_TRUE(isShown("SettlementPataView/sureBtn"));
    EXPECT_EQ(textOf("SettlementPataView/timeText"), closesIn(config::DungeonData.sec.at("4_3").sec));
}

}  // namespace
}  // namespace game
