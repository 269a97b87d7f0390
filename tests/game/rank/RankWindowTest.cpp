/*
 * Tests the ranking window from the opening of a tab to its page requests, detail card, worship
 * and stage column, and also the model that merges pages and the rules that write a row's columns.
 * The helpers build server pages whose names and figures follow from the rank. Opening a tab sends
 * the requests, a received page fills that board in the model, and the window draws from there.
 * Closing the window empties the boards, so the loops over stages and lines close it after each
 * round.
 */
#include <gmock/gmock.h>

#include "data/cfg/FunOpenData.h"
#include "data/proto/proto_167.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/common/CommonCtrl.h"
#include "game/rank/RankCtrl.h"
#include "game/rank/RankEvent.h"
#include "game/rank/RankRules.h"
#include "game/rank/RankView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"
#include "support/Ink.h"

namespace game {
namespace {

// The key in the unlock table that guards the first growth line. Until a test unlocks it, opening
// that line falls back to the first tab.
constexpr int kMountScreen = 2001;

// The figures follow from the rank: rank 1 gets the id {1, 101} and val1 199, rank 20 gets val1
// 180. The rank must not exceed 200, or the unsigned val1 wraps. A zero rid asks for the made-up
// id.
proto::RankRecord entry(int rank, Int64 rid = {}) {
    return {.rid = rid.isZero() ? Int64{1, static_cast<uint32_t>(100 + rank)} : rid,
            .name = fmt::format("玩家{}", rank),
            .rank = static_cast<uint16_t>(rank),
            .val1 = static_cast<uint32_t>(200 - rank),
            .val2 = 5000,
            .worship = 7};
}

// The page field stays 1 whatever ranks are asked for, so ranks 21 to 40 also arrive as page 1,
// and merging has to go by rank.
proto::U16701 page(int type, int first, int count) {
    proto::U16701 message{.type = static_cast<uint8_t>(type), .page = 1};
    for (int rank = first; rank < first + count; ++rank) message.rank_list.push_back(entry(rank));
    return message;
}

class RankWindow : public support::InGame {
protected:
    // The unlock is edited between boot and the entry into the world, so that the role enters with
    // the window available. Clearing the sent list afterwards leaves only the window's own
    // requests for the tests to read.
    void SetUp() override {
        boot();
        // Assigning through the Unlock base replaces the condition alone and leaves the other
        // fields of the row as they are.
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4["Rank"]) = {config::UnlockType::Level, 1};
        enterWorld({{"role_lev", 55}});
        peer().clearSent();
    }

    static RankModelModel& model() { return RankCtrl::instance->getModel(); }
    static RankView& window() { return static_cast<RankView&>(RankCtrl::instance->getView("Rank")); }
    void open(int tab) {
        CommonCtrl::instance->openContainer("Rank", tab);
        settle();
    }
};

TEST_F(RankWindow, OpensOnTheFirstTabWhenTheAskedLineIsLockedAndAsksItsBoard) {
    // This line has not been unlocked, so the window falls back to the level board, type 1, and
    // all its requests name that board.
    open(RankListType::kFirstGrowthLine + 1);
    EXPECT_EQ(window().getType(), RankListType::kLevel);
    EXPECT_EQ(sent<proto::P16706>().type, 1);
    EXPECT_EQ(sent<proto::P16700>().type, 1);
    EXPECT_EQ(sent<proto::P16700>().page, 1);
    EXPECT_EQ(sent<proto::P16702>().type, 1);
    EXPECT_FALSE(isShown("Button_20"));
    // Nothing of a board shows before its first page.
    EXPECT_FALSE(isShown("rankList/card_1"));

    receive(page(1, 1, 20));
    settle();
    EXPECT_EQ(window().getSelectedRank(), 1);
    EXPECT_EQ(textOf("Text_68"), "玩家1");
    EXPECT_EQ(textOf("Text_15"), "7");

    // Scrolling down to row 19 asks the second page, of this board.
    find<engine::ScrollView>("rankList/list").jumpToBottom();
    settle();
    EXPECT_EQ(sent<proto::P16700>().page, 2);
    EXPECT_EQ(sent<proto::P16700>().type, 1);

    tap("Button_20");
    EXPECT_EQ(sent<proto::P16704>().rid, (Int64{1, 101}));
    EXPECT_FALSE(find<engine::Button>("Button_20").isEnabled());
    // The count rises from 7 to 8 on the card and in the model with no answer from the server, and
    // the button is disabled at the same time.
    EXPECT_EQ(textOf("Text_15"), "8");
    EXPECT_EQ(model().findEntry(1, 1)->worship, 8u);

    // The window empties every board on close, so the next opening asks page 1 again.
    receive(page(RankListType::kFlowerMen, 1, 3));
    settle();
    CommonCtrl::instance->cleanView();
    settle();
    EXPECT_EQ(model().getRankDataByType(1), nullptr);
    // This board was filled while another one was shown. The closing empties it as well.
    EXPECT_EQ(model().getRankDataByType(RankListType::kFlowerMen), nullptr);
    peer().clearSent();
    open(1);
    EXPECT_EQ(sent<proto::P16700>().page, 1);
}

TEST_F(RankWindow, WorshipsNeitherTheOwnEntryNorOneAlreadyWorshipped) {
    open(RankListType::kPower);
    proto::U16701 board = page(RankListType::kPower, 1, 2);
    // Rank 1 is selected when the page arrives, so giving it the player's own id makes the button
    // act on the own entry.
    board.rank_list[0].rid = MainRoleVo::instance->id;
    receive(board);
    settle();
    tap("Button_20");
    EXPECT_EQ(countSent<proto::P16704>(), 0);
    EXPECT_EQ(textOf("Text_15"), "7");

    receive(proto::U16707{.type = RankListType::kPower, .rank_list = {{Int64{1, 102}}}});
    settle();
    // The marks are kept for each board: the same role counts as worshipped on the power board and
    // not on the level board.
    EXPECT_TRUE(model().isChongBai(RankListType::kPower, Int64{1, 102}));
    EXPECT_FALSE(model().isChongBai(RankListType::kLevel, Int64{1, 102}));
}

TEST_F(RankWindow, AnEmptyBoardHidesTheDetailAndTheOwnRowReadsUnranked) {
    open(1);
    // An empty list is still an answer: the window changes from waiting to the notice for no
    // ranks, with 0 as the selected rank.
    receive(proto::U16701{.type = 1});
    receive(proto::U16703{.name = "我", .rank = 0});
    settle();
    EXPECT_TRUE(isShown("notRank2"));
    EXPECT_FALSE(isShown("Button_20"));
    EXPECT_EQ(window().getSelectedRank(), 0);
    EXPECT_FALSE(isShown("btn_1"));
    // Rank 0 is written as unranked. The guild and the level were not sent, so they appear as no
    // guild and level 0.
    EXPECT_EQ(textOf("rankList/ownRow"), "未上榜|我|暂无宗门|0级");
    EXPECT_EQ(model().getSelfData()->name, "我");
}

TEST_F(RankWindow, AGrowthLineShowsItsStageBesideTheFigure) {
    static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA3[kMountScreen]) = {config::UnlockType::Level,
                                                                                           1};
    open(RankListType::kFirstGrowthLine);
    EXPECT_EQ(window().getType(), RankListType::kFirstGrowthLine);
    proto::U16701 board = page(RankListType::kFirstGrowthLine, 1, 2);
    // On a growth line val1 is the stage. The table has 3, whose name the column writes one
    // character to a line, and lacks 60000.
    board.rank_list[0].val1 = 3;
    board.rank_list[1].val1 = 60000;
    receive(board);
    settle();
    EXPECT_TRUE(isShown("Panel_9"));
    EXPECT_EQ(textOf("Text_15_1"), "赤\n焰\n麟");
    // Another board's page rebinds the shown board without a new selection.
    receive(page(RankListType::kTower, 1, 1));
    settle();
    EXPECT_EQ(window().getSelectedRank(), 1);
    EXPECT_TRUE(isShown("Panel_9"));
}

TEST_F(RankWindow, AMountOfEveryStageStandsBetweenItsStageColumnAndTheCardsEdge) {
    static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA3[kMountScreen]) = {config::UnlockType::Level,
                                                                                           1};
    const int board = RankListType::kFirstGrowthLine;
    int stages = 0;
    // Runs from stage 1 to the first number that the table lacks, so the stages must follow each
    // other without a gap to be covered.
    for (int stage = 1; RankRules::findStage(board, stage); ++stage, ++stages) {
        open(board);
        proto::U16701 one = page(board, 1, 1);
        one.rank_list[0].val1 = static_cast<uint32_t>(stage);
        receive(one);
        // The model may take several frames to appear. The wait ends once something is drawn,
        // which also makes the dereference on the next line valid.
        runUntil([&] { return support::inkOf(find("RankUI/Panel_1")).has_value(); });
        const engine::Rect figure = *support::inkOf(find("RankUI/Panel_1"));
        const engine::Rect column = support::screenRectOf(find("RankUI/Panel_9"));
        const engine::Rect card = support::screenRectOf(find("RankUI/detail"));
        EXPECT_GT(figure.minX(), column.maxX()) << "stage " << stage << ": the tail reaches the stage's column";
        EXPECT_LT(figure.maxX(), card.maxX()) << "stage " << stage << ": the head leaves the card";
        shot(fmt::format("mount{}", stage));
        CommonCtrl::instance->cleanView();
        settle();
    }
    // Guards against a loop that found no stages and so checked nothing.
    EXPECT_GT(stages, 1);
}

TEST_F(RankWindow, MergesPagesByRankInAnyOrderAndPassesFlowerPagesOn) {
    sys::Scope scope;
    std::vector<int> flowerPages;
    scope.listen(RankEvent::FLOWER_PAGE, [&](const proto::U16701& p) { flowerPages.push_back(p.type); });
    RankModelModel model;
    // The later ranks come first and ranks 1 to 20 come twice. The result must be 40 entries, so a
    // repeated rank replaces its entry and is not added again.
    model.updateRankInfo(page(3, 21, 20));
    model.updateRankInfo(page(3, 1, 20));
    model.updateRankInfo(page(3, 1, 20));
    ASSERT_NE(model.getRankDataByType(3), nullptr);
    EXPECT_EQ(model.getRankDataByType(3)->size(), 40u);
    // The helper leaves an entry's type unset, so the 3 must have been copied from the page by the
    // model.
    EXPECT_EQ(model.findEntry(3, 40)->type, 3);
    EXPECT_EQ(model.getRankDataByType(4), nullptr);
    EXPECT_TRUE(flowerPages.empty());
}

TEST_F(RankWindow, WritesStageNamesOneCodePointALineAndFillsTheBoardsColumns) {
    EXPECT_EQ(RankRules::verticalName("青云12阶"), "青\n云\n1\n2\n阶");
    // The first character takes four bytes in UTF-8, so a split by bytes would tear it apart.
    EXPECT_EQ(RankRules::verticalName("𠀀a"), "𠀀\na");
    EXPECT_EQ(RankRules::verticalName(""), "");

    const proto::RankRecord guildless{.val1 = 3, .val2 = 900};
    EXPECT_EQ(RankRules::columnsOf(RankListType::kTower, guildless), (std::vector<std::string>{"3", "900"}));
    EXPECT_EQ(RankRules::columnsOf(RankListType::kPower, guildless)[0], "暂无宗门");
    // The boards keep the power in different fields: for the same record the power board reads
    // val1, 3, and the tower board reads val2, 900.
    EXPECT_EQ(RankRules::powerOf(RankListType::kPower, guildless), 3);
    EXPECT_EQ(RankRules::powerOf(RankListType::kTower, guildless), 900);
    // A stage that the line's table lacks has no name.
    const proto::RankRecord unknownStage{.val1 = 60000};
    EXPECT_EQ(RankRules::columnsOf(RankListType::kFirstGrowthLine, unknownStage)[0], "");
    EXPECT_EQ(RankRules::findStage(RankListType::kLevel, 1), nullptr);
}

TEST_F(RankWindow, EveryGrowthLineShowsItsStageWhereItsTableHasIt) {
    // The lines are unlocked before the loop. A locked one would open the first tab instead, and
    // the page sent for it would not be the one on screen.
    for (const int screen : {2001, 2002, 2003, 2005, 2006, 2007, 2051}) {
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA3[screen]) = {config::UnlockType::Level, 1};
    }
    for (int board = RankListType::kFirstGrowthLine; board <= RankListType::kLastGrowthLine; ++board) {
        open(board);
        proto::U16701 one = page(board, 1, 1);
        one.rank_list[0].val1 = 1;
        receive(one);
        settle();
        // A line whose table lacks the stage shows neither stage nor model.
        EXPECT_EQ(isShown("Panel_9"), RankRules::findStage(board, 1) != nullptr) << board;
        shot(fmt::format("line{}", board));
        // Closing between rounds lets the next line open with no board kept from the one before.
        CommonCtrl::instance->cleanView();
        settle();
    }
}

}  // namespace
}  // namespace game
