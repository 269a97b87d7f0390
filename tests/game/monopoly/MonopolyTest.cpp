/*
 * Plays the board game against scripted server packets, from the login to the finished game, and
 * tests the bare rules for walks and cell marks at the end. A throw has a fixed course: the tap
 * mutes the notices and sends P16504, U16505 starts the dice and the walk, and at the goal the
 * mute is lifted, the button takes touches again and the rewards are told. On the last cell the
 * lap's reward goes to the result screen instead. The fixture collects notices and results through
 * its listeners, and tests move time on with advance to look at a throw half-way.
 */
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonopolyData.h"
#include "data/cfg/NoticeData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_160.h"
#include "data/proto/proto_165.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/common/SettlementCtrl.h"
#include "game/common/SettlementEvent.h"
#include "game/login/LoginEvent.h"
#include "game/monopoly/MonopolyCtrl.h"
#include "game/monopoly/MonopolyRules.h"
#include "game/monopoly/MonopolyTexts.h"
#include "game/monopoly/MonopolyView.h"
#include "game/notice/NoticeCtrl.h"
#include "support/InGame.h"
#include "support/Items.h"
#include "util/ColorTools.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kBoard = "MonopolyUI";
constexpr int kDice = 4000007;
// Cells are numbered 0 to 25, which makes 26 squares; a piece that arrives here has finished its
// lap.
constexpr int kLast = 25;
/// Route 2 of the table holds a monster on cell 3.
constexpr int kMonsterRoute = 2;
constexpr int kMonsterCell = 3;

class Monopoly : public support::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        scope.listen(NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                     [this](const ChannelNotice& notice) { notices.push_back(notice.contens); });
        scope.listen(SettlementEvent::OPEN_SETTLEMENT_VIEW,
                     [this](const SettlementRecord& record) { results.push_back(record); });
    }
    // The listeners write into this fixture's vectors, so they are detached before the base class
    // takes the game down.
    void TearDown() override {
        scope.end();
        InGame::TearDown();
    }

    // Sends a bag with this one cell, so the count is set and not added to.
    void holdDice(int64_t count) { receive(support::bagOf({support::itemEntry(1, kDice, count)})); }
    /// The board open at a state, with nothing sent since.
    void open(U16501 state) {
        // The board opens with the answer and not with the call: showView asks, and U16501 draws.
        // Without a showView before it, the same packet only fills the model, as the login test
        // shows.
        MonopolyCtrl::instance->showView();
        EXPECT_TRUE(hasSent<P16500>());
        receive(state);
        settle();
        ASSERT_TRUE(isOpen(kBoard));
        peer().clearSent();
    }
    // The ASSERT leaves this helper alone when it fails; the calling test runs on after it.
    void roll() {
        tap("MonopolyUI/begin_btn");
        ASSERT_TRUE(hasSent<P16504>());
    }
    bool buttonTakesTouches() { return find<engine::Button>("MonopolyUI/begin_btn").isTouchEnabled(); }
    // Rebuilds the notice expected for a reward from the tables: the first gain's item name and
    // amount, with the colour that belongs to the item's quality. The id must have a row with at
    // least one gain.
    static std::string lineOf(int rewardId) {
        const config::ItemAmount& gain = config::MonopolyData.reward.at(rewardId).gain.front();
        const config::ItemRow& item = config::ItemData.DATA1.at(gain.base_id);
        return config::lang.format(MonopolyTexts::kRewardLine,
                                   std::string(util::ColorTools::GetColorByQuantity(item.color)), item.name, gain.num);
    }
    static bool muted() { return !NoticeCtrl::instance->isMsgVisible(); }

    sys::Scope scope;
    std::vector<std::string> notices;
    std::vector<SettlementRecord> results;
};

TEST_F(Monopoly, TheLoginsAskFillsTheModelAndOpensNothing) {
    sys::fire(LoginEvent::LoginSuccess);
    EXPECT_TRUE(hasSent<P16500>());
    receive(U16501{.cycles = 2, .pos = 5, .route = 1});
    settle();
    EXPECT_FALSE(isOpen(kBoard));
    EXPECT_EQ(MonopolyCtrl::instance->getModel().pos(), 5);
}

TEST_F(Monopoly, AThrowMutesTheNoticesWalksToTheCellAndThenTellsItsRewards) {
    holdDice(3);
    open({.cycles = 0, .pos = 3, .route = 1});
    EXPECT_EQ(textOf("MonopolyUI/circle_num_txt"), "0/99");
    EXPECT_EQ(textOf("MonopolyUI/num_txt"), "3");
    shot("board");

    roll();
    EXPECT_TRUE(muted());
    EXPECT_FALSE(buttonTakesTouches());
    // A roll of 4 from cell 3 leads to cell 7. The checks that follow look at the throw before any
    // time has passed, then at 0.1 seconds, and then after the walk.
    receive(U16505{.roll = 4, .pos = 7, .rewards = {{.rew_id = 2}, {.rew_id = 3}}});
    // No new bag has arrived and the last one held three dice, so the board itself takes the
    // thrown die off the count.
    EXPECT_EQ(textOf("MonopolyUI/num_txt"), "2") << "the count drops at once";
    EXPECT_EQ(find<engine::Text>("MonopolyUI/num_txt").getTextColor(), (engine::Color{151, 255, 105, 255}));
    EXPECT_THAT(notices, IsEmpty());
    advance(0.1);
    EXPECT_TRUE(isShown("MonopolyUI/dice_4")) << "skipping the animation shows the face in the next frame";
    EXPECT_FALSE(isShown("MonopolyUI/dice_3"));
    EXPECT_THAT(notices, IsEmpty()) << "the piece is still walking";
    advance(3);
    EXPECT_THAT(notices, ElementsAre(lineOf(2), lineOf(3))) << "the first gain of each reward, once, at the goal";
    EXPECT_FALSE(muted());
    EXPECT_TRUE(buttonTakesTouches());
    EXPECT_EQ(MonopolyCtrl::instance->getModel().pos(), 7);
    EXPECT_FALSE(isShown("MonopolyUI/reset_btn"));
}

TEST_F(Monopoly, NoTwoSquaresOfTheBoardOverlap) {
    open({.cycles = 0, .pos = 0, .route = 1});
    std::vector<std::pair<int, engine::Rect>> squares;
    // The loop ends at the first number without a node. A gap in the numbering would cut it short,
    // and the count of 26 below would then fail.
    for (int cell = 0; const auto* square = findNode(fmt::format("MonopolyUI/cell_{}", cell)); ++cell) {
        squares.emplace_back(cell, square->getNodeToScreen().bounds({{}, square->getContentSize()}));
    }
    ASSERT_EQ(squares.size(), 26u);
    for (const auto& [cell, box] : squares) {
        for (const auto& [other, otherBox] : squares) {
            // The first condition skips a square against itself and the mirrored pairs, which
            // leaves 325 pairs to compare for 26 squares.
            EXPECT_TRUE(cell >= other || !box.intersects(otherBox)) << cell << " and " << other;
        }
    }
}

TEST_F(Monopoly, WithTheAnimationTheDiceRollForASecondAndClosingMidThrowShowsNothingOfIt) {
    holdDice(3);
    open({.pos = 0, .route = 1});
    // The box starts out skipping the animation, as in the test above, and this tap turns the
    // animation on.
    tap("MonopolyUI/check");
    roll();
    receive(U16505{.roll = 2, .pos = 2, .rewards = {{.rew_id = 1}}});
    advance(0.1);
    EXPECT_TRUE(isShown("MonopolyUI/dice_mc")) << "the dice effect plays";
    EXPECT_FALSE(isShown("MonopolyUI/dice"));
    // By 1.1 seconds the effect has given way to the face of the rolled number; the walk and the
    // reward line come after it.
    advance(1);
    EXPECT_TRUE(isShown("MonopolyUI/dice_2"));
    advance(5);
    EXPECT_THAT(notices, ElementsAre(lineOf(1)));

    notices.clear();
    roll();
    receive(U16505{.roll = 1, .pos = 3, .rewards = {{.rew_id = 1}}});
    receive(U16503{.draw = 4});
    EXPECT_EQ(MonopolyCtrl::instance->getModel().draw(), 4) << "kept, and nothing on the board changes";
    // Closes the board during the throw. The mute must go at once, since no arrival will lift it,
    // and the pending walk must not report its reward in the five seconds that follow.
    tap("MonopolyUI/Button_25");
    EXPECT_FALSE(muted());
    advance(5);
    EXPECT_THAT(notices, IsEmpty()) << "the throw cut short tells nothing later";
}

TEST_F(Monopoly, WithoutDiceNothingIsSent) {
    open({.pos = 0, .route = 1});
    EXPECT_EQ(textOf("MonopolyUI/num_txt"), "0");
    EXPECT_EQ(find<engine::Text>("MonopolyUI/num_txt").getTextColor(), (engine::Color{255, 54, 0, 255}));
    // The refusal is made on the client: it tells the player that there are no dice, sends no
    // request and never sets the mute, which would otherwise wait for a throw that does not exist.
    tap("MonopolyUI/begin_btn");
    EXPECT_FALSE(hasSent<P16504>());
    EXPECT_THAT(notices, ElementsAre(config::lang[MonopolyTexts::kNoDice]));
    EXPECT_FALSE(muted());
}

TEST_F(Monopoly, ARefusalGivesTheButtonBackButKeepsTheNoticesMuted) {
    holdDice(1);
    open({.pos = 0, .route = 1});
    roll();
    // The server refuses with an ordinary notice, recognised by the id that the table keeps under
    // this key. No U16505 follows, so there is no arrival to lift the mute that the tap has set.
    receive(U10004{.notice_id = proto::fit(config::NoticeData.DATA5.at("notice_monopoly_not_draw").id)});
    EXPECT_TRUE(buttonTakesTouches());
    EXPECT_TRUE(muted());
    tap("MonopolyUI/Button_25");
    EXPECT_FALSE(muted()) << "closing the board lifts the mute";
}

TEST_F(Monopoly, TheLastCellHandsTheLapsRewardToTheResultScreenAndOffersTheReset) {
    holdDice(2);
    open({.cycles = 0, .pos = 22, .route = 1});
    roll();
    // From cell 22 a roll of 3 reaches 25. The first reward, 10, is the lap's and goes to the
    // result screen with its whole list of gains; rewards 1 and 2 produce no notice lines.
    receive(U16505{.roll = 3, .pos = kLast, .rewards = {{.rew_id = 10}, {.rew_id = 1}, {.rew_id = 2}}});
    advance(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].viewType, SettlementType::monopoly);
    EXPECT_EQ(results[0].list, config::MonopolyData.reward.at(10).gain) << "the first reward's list only";
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_TRUE(isShown("MonopolyUI/reset_btn"));
    EXPECT_TRUE(isShown("MonopolyUI/reset_btn_name")) << "a free reset shows the plain caption";
    EXPECT_FALSE(isShown("MonopolyUI/resut_btn_desc"));

    tap("MonopolyUI/reset_btn");
    EXPECT_TRUE(hasSent<P16506>());
    // The reset is answered by a full board state, lap 1 at cell 0 of route 2, and the open board
    // redraws from it. Away from the last cell the reset button is hidden again.
    receive(U16501{.cycles = 1, .pos = 0, .route = 2});
    EXPECT_TRUE(isOpen(kBoard));
    EXPECT_FALSE(isShown("MonopolyUI/reset_btn"));
}

TEST_F(Monopoly, TheFinishedGameShowsTheBannerAndNeitherRollNorReset) {
    // The piece stands on the last cell, where a reset would be offered, but with 99 of 99 laps
    // done there is no next one.
    open({.cycles = 99, .pos = kLast, .route = 1});
    EXPECT_TRUE(isShown("MonopolyUI/end_mc"));
    EXPECT_FALSE(isShown("MonopolyUI/down_right_mc"));
    EXPECT_FALSE(isShown("MonopolyUI/reset_btn"));
    shot("finished");
}

TEST_F(Monopoly, LandingOnAMonsterSlaysItAndOneCrossedStays) {
    holdDice(2);
    open({.pos = 0, .route = kMonsterRoute});
    // The reference points at the open board and lasts only as long as it stays open; this test
    // does not close it.
    MonopolyView& board = *MonopolyCtrl::instance->shown<MonopolyView>();
    EXPECT_TRUE(board.hasMonsterAt(kMonsterCell));
    EXPECT_TRUE(board.hasMonsterAt(8));
    roll();
    receive(U16505{.roll = 3, .pos = kMonsterCell, .rewards = {{.rew_id = 7}}});
    advance(3);
    // The line about the monster comes before the reward's own line.
    EXPECT_THAT(notices, ElementsAre(config::lang[MonopolyTexts::kMonsterSlain], lineOf(7)));
    EXPECT_FALSE(board.hasMonsterAt(kMonsterCell));

    notices.clear();
    roll();
    // From cell 3 a roll of 6 ends on cell 9 and passes the monster on cell 8, which must survive
    // because only the goal counts.
    receive(U16505{.roll = 6, .pos = 9, .rewards = {{.rew_id = 1}}});
    advance(3);
    EXPECT_TRUE(board.hasMonsterAt(8)) << "crossed, not landed on";
    EXPECT_THAT(notices, ElementsAre(lineOf(1)));
}

TEST_F(Monopoly, ABoardStateWhileOpenRedrawsItAndClosingMidWalkEndsTheThrow) {
    holdDice(2);
    open({.pos = 4, .route = 1});
    // Asks again while the board is up; the answer moves the piece from cell 4 to 9 without a
    // second board.
    MonopolyCtrl::instance->showView();
    receive(U16501{.pos = 9, .route = 1});
    EXPECT_TRUE(isOpen(kBoard)) << "redrawn in place";
    EXPECT_EQ(MonopolyCtrl::instance->getModel().pos(), 9);
    advance(2);

    roll();
    receive(U16505{.roll = 6, .pos = 15, .rewards = {{.rew_id = 1}}});
    // Six cells, from 9 to 15, take far longer than this, so the close that follows falls into the
    // walk.
    advance(0.05);
    ASSERT_TRUE(MonopolyCtrl::instance->shown<MonopolyView>()->isRolling()) << "still walking";
    tap("MonopolyUI/Button_25");
    EXPECT_FALSE(muted());
    advance(5);
    EXPECT_THAT(notices, IsEmpty());
}

// Whatever the server's numbers, the throw ends: the button comes back and the notices are heard again.
TEST_F(Monopoly, AThrowOfUnknownRewardsOrAPlaceOffTheWayStillEnds) {
    // The member placed is the cell where the piece must stand afterwards, and lapReward tells
    // whether the result screen has to open.
    struct Case {
        U16501 state;
        U16505 result;
        int placed;
        bool lapReward = false;
    };
    // In turn: a reward id without a row; the last cell with no rewards at all; a goal behind the
    // piece, 8 to 5; a goal off the board, where 60 is cut to 25 and still ends the lap with its
    // reward; and route 77.
    for (const Case& c : std::vector<Case>{
             {{.pos = 2, .route = 1}, {.roll = 2, .pos = 4, .rewards = {{.rew_id = 999}}}, 4},
             {{.pos = 22, .route = 1}, {.roll = 3, .pos = kLast, .rewards = {}}, kLast},
             {{.pos = 8, .route = 1}, {.roll = 1, .pos = 5, .rewards = {{.rew_id = 1}}}, 5},
             {{.pos = 20, .route = 1}, {.roll = 6, .pos = 60, .rewards = {{.rew_id = 1}}}, kLast, true},
             {{.pos = 1, .route = 77}, {.roll = 1, .pos = 2, .rewards = {{.rew_id = 1}}}, 2},
         }) {
        // Each case needs a die of its own, as a throw spends one, and closes the board at the end
        // so that the next starts from a new one.
        holdDice(1);
        open(c.state);
        roll();
        notices.clear();
        results.clear();
        receive(c.result);
        advance(3);
        EXPECT_FALSE(muted()) << c.result.pos;
        EXPECT_TRUE(buttonTakesTouches()) << c.result.pos;
        EXPECT_EQ(MonopolyCtrl::instance->getModel().pos(), c.placed);
        EXPECT_EQ(results.size(), c.lapReward ? 1u : 0u) << "a lap without a known reward shows no result";
        tap("MonopolyUI/Button_25");
    }
}

TEST_F(Monopoly, TheRedDotNeedsDiceAndLapsLeft) {
    std::optional<bool> dot;
    scope.listen(MainEvent::MAIN_BUTTON_RED_POINT, [&](const std::string& atom, bool shown) {
        if (atom == "fun_open_monopoly") dot = shown;
    });
    MonopolyCtrl::instance->checkRedPoint();
    EXPECT_EQ(dot, false) << "no dice";
    // One die is enough before any board state has come, so laps not yet known count as laps left.
    // Later the same die is still held, and the 99 finished laps alone turn the dot off.
    holdDice(1);
    MonopolyCtrl::instance->checkRedPoint();
    EXPECT_EQ(dot, true) << "before any board state";
    receive(U16501{.cycles = 99, .pos = kLast, .route = 1});
    MonopolyCtrl::instance->checkRedPoint();
    EXPECT_EQ(dot, false) << "every lap done";
}

TEST_F(Monopoly, TheLogListsEachRewardsFirstGainAndTheEmptyLogItsPicture) {
    open({.pos = 0, .route = 1});
    tap("MonopolyUI/Button_26_0");
    EXPECT_TRUE(hasSent<P16507>());
    // The answer opens the log window, not the tap. That is why the second log below needs no new
    // request after the first is closed.
    receive(U16508{});
    ASSERT_TRUE(isOpen("MonopolyLogsUI"));
    EXPECT_TRUE(isShown("MonopolyLogsUI/nothing_img"));
    tap("MonopolyLogsUI/btnClose");
    receive(U16508{.logs = {{.roll = 2, .pos = 2, .rewards = {{.rew_id = 1}, {.rew_id = 2}}},
                            {.roll = 1, .pos = 3, .rewards = {{.rew_id = 3}}}}});
    EXPECT_FALSE(isShown("MonopolyLogsUI/nothing_img"));
    shot("log");
    tap("MonopolyLogsUI/btnClose");

    tap("MonopolyUI/Button_26_0_0");
    ASSERT_TRUE(isOpen("MonopolyShowRewardUI"));
    EXPECT_TRUE(isShown("MonopolyShowRewardUI/itemReward_1_3"));
    EXPECT_FALSE(isShown("MonopolyShowRewardUI/itemReward_1_4")) << "row 1 has three rewards";
    shot("preview");
}

TEST(MonopolyRules, AWalkVisitsEveryCellUpToItsGoalOrPutsThePieceOnTheBoard) {
    // The legs leave out the starting cell and include the goal.
    EXPECT_THAT(monopoly::walkOf(3, 7).legs, ElementsAre(4, 5, 6, 7));
    EXPECT_TRUE(monopoly::walkOf(3, 7).walks);
    // None of these walks, and the piece is put straight on its cell: the same cell, a goal
    // behind, 40 cut down to 25, -2 raised to 0, and a start and goal both below the board, which
    // also give 0.
    for (const auto& [start, goal, placed] : {std::tuple{7, 7, 7}, std::tuple{9, 4, 4}, std::tuple{20, 40, 25},
                                              std::tuple{3, -2, 0}, std::tuple{-9, -3, 0}}) {
        const monopoly::Walk walk = monopoly::walkOf(start, goal);
        EXPECT_FALSE(walk.walks) << start << "→" << goal;
        EXPECT_THAT(walk.legs, IsEmpty());
        EXPECT_EQ(walk.goal, placed);
    }
}

TEST(MonopolyRules, CellsReadTheirColourAndTheirMonster) {
    // A cell is either a bare colour number or a list of a colour and a monster mark, so {3, 1}
    // reads as colour 3 with a monster. Text in place of a number gives no mark at all, just like
    // a cell that the route lacks.
    const config::MonopolyRoute route{
        {"cell_1", Value(2)}, {"cell_2", Value::list({Value(3), Value(1)})}, {"cell_3", Value("red")}};
    EXPECT_EQ(monopoly::cellMark(route, 1)->color, 2);
    EXPECT_FALSE(monopoly::cellMark(route, 1)->monster);
    EXPECT_TRUE(monopoly::cellMark(route, 2)->monster);
    EXPECT_EQ(monopoly::cellMark(route, 2)->color, 3);
    EXPECT_EQ(monopoly::cellMark(route, 3), std::nullopt);
    EXPECT_EQ(monopoly::cellMark(route, 4), std::nullopt);
    // Frame names run one ahead of the colour numbers, so 4 gives color_5.png; colour 5 has no
    // frame and gives no value.
    EXPECT_EQ(monopoly::colorFrame(4), "color_5.png");
    EXPECT_EQ(monopoly::colorFrame(5), std::nullopt);
}

}  // namespace
}  // namespace game
