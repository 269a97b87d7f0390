/*
 * Checks the board game: P16504 throws, P16500 reads the board, P16507 reads the log and P16506
 * resets a finished lap. Each test starts with one role raised to the required level. Rolls are
 * random, so the tests check ranges and how roll, position and dice count relate, and take item
 * ids, the last cell and notices from the config.
 */
#include "data/cfg/MonopolyData.h"
#include "data/cfg/NoticeData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_165.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerMonopoly : public GameTest {
protected:
    // Runs after the fixture is constructed, so ann is already playing. A role that a test plays
    // itself, such as bo, does not get this level.
    void SetUp() override { roles().setLevel(ann.session(), kLevel); }

    static constexpr int kLevel = 105;
    GameClient ann = play("安");

    RoleFeature& roles() { return server().feature<RoleFeature>(); }
    BagFeature& bag() { return server().feature<BagFeature>(); }
    static int dice() { return config::MonopolyData.monopoly.one_item.value; }
    static int last() { return config::MonopolyData.monopoly.max_cell.value; }
    static uint16_t noticeOf(std::string_view type) { return config::NoticeData.DATA5.at(std::string(type)).id; }
    void giveDice(int64_t count) { bag().give(ann.session(), {{dice(), 1, count}}); }
    U16501 board() {
        ann.takeAll<U16501>();
        ann.send(P16500{});
        return ann.take<U16501>();
    }
    /// Throws until the piece is at the last cell.
    void finishLap() {
        // A throw moves at least one cell, so last() dice are enough even if every roll is a 1.
        // Luckier laps leave dice over in the bag.
        giveDice(last());
        // Asks the server for the position before each throw. The loop ends because a roll that
        // would go too far stops at the last cell.
        while (board().pos < last()) {
            ann.send(P16504{});
            ann.take<U16505>();
        }
    }
};

TEST_F(ServerMonopoly, AThrowTakesADiceItemMovesThePieceAndPaysItsCell) {
    const U16501 start = board();
    EXPECT_EQ(start.pos, 0);
    EXPECT_EQ(start.route, 1);
    EXPECT_EQ(start.cycles, 0);

    ann.send(P16504{});
    EXPECT_EQ(ann.take<U10004>().notice_id, noticeOf("notice_monopoly_not_draw")) << "no dice item";
    EXPECT_EQ(board().pos, 0);

    giveDice(2);
    ann.send(P16504{});
    const U16505 thrown = ann.take<U16505>();
    EXPECT_GE(thrown.roll, 1);
    EXPECT_LE(thrown.roll, 6);
    EXPECT_EQ(thrown.pos, thrown.roll);
    ASSERT_FALSE(thrown.rewards.empty());
    EXPECT_NE(config::MonopolyData.reward.find(thrown.rewards.front().rew_id), nullptr);
    // Two were given and one thrown; the refused throw before them left no debt.
    EXPECT_EQ(bag().count(ann.session(), dice()), 1);
    EXPECT_EQ(board().pos, thrown.pos);

    ann.send(P16507{});
    const U16508 log = ann.take<U16508>();
    ASSERT_EQ(log.logs.size(), 1u);
    EXPECT_EQ(log.logs[0].pos, thrown.pos);
}

TEST_F(ServerMonopoly, TheLastCellEndsTheLapAndOnlyThenResetsOnTheNextRoute) {
    giveDice(1);
    ann.send(P16506{});
    advance(0.1);
    EXPECT_TRUE(ann.takeAll<U16501>().empty()) << "a lap under way is not reset";

    finishLap();
    const U16501 ended = board();
    EXPECT_EQ(ended.pos, last()) << "a throw is held at the last cell";
    EXPECT_EQ(ended.cycles, 1);
    // A die is sure to be left: last() + 1 were given, and a lap takes at most last() throws. The
    // notice is therefore about the cell and not about a missing die.
    ann.send(P16504{});
    EXPECT_EQ(ann.take<U10004>().notice_id, noticeOf("notice_monopoly_max_pos"));

    ann.send(P16506{});
    const U16501 next = ann.take<U16501>();
    EXPECT_EQ(next.pos, 0);
    EXPECT_EQ(next.route, 2);
    EXPECT_EQ(next.cycles, 1);
}

TEST_F(ServerMonopoly, ItRefusesBelowTheLevelAfterTheLastLapAndWithoutTheResetsPrice) {
    GameClient bo = play("波");
    bag().give(bo.session(), {{dice(), 1, 1}});
    bo.send(P16504{});
    advance(0.1);
    EXPECT_TRUE(bo.takeAll<U16505>().empty()) << "below level 105";
    EXPECT_EQ(bag().count(bo.session(), dice()), 1);

    finishLap();
    // Sets a price the role cannot pay, with laps still to play, so only the price can refuse the
    // reset.
    config::edit(config::MonopolyData).monopoly.reset_need.value = 2'000'000'000;
    ann.send(P16506{});
    advance(0.1);
    EXPECT_TRUE(ann.takeAll<U16501>().empty()) << "no ingots for the reset";

    // Now the reverse: the reset is free, but the one lap already finished reaches the limit of 1.
    config::edit(config::MonopolyData).monopoly.max_cycles.value = 1;
    config::edit(config::MonopolyData).monopoly.reset_need.value = 0;
    ann.send(P16506{});
    advance(0.1);
    EXPECT_TRUE(ann.takeAll<U16501>().empty()) << "every lap is done";
}

}  // namespace
}  // namespace devserver
