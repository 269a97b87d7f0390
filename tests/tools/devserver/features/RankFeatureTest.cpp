/*
 * Plays clients against a test server and checks the ranking boards by what comes back. P16700
 * asks for a page of a board, P16702 for the asker's own place, P16704 worships someone and P16706
 * lists who was worshipped. The tests run after restart(30), with or without the veteran setting,
 * before a client joins. Own values are compared with what the role or the tower reports
 * elsewhere, so a board that kept its own reckoning would fail.
 */
#include "data/cfg/DungeonTowerData.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_167.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

using namespace proto;

using ServerRanks = GameTest;

TEST_F(ServerRanks, PagesTheBoardsOfRolesAndMadeUpPlayersAndLetsEachBeWorshippedOncePerBoard) {
    restart(30);
    GameClient ann = play("阿青");
    ann.send(P16700{.type = 1, .page = 1});
    const U16701 first = ann.take<U16701>();
    // A full page holds 20 entries, so page 2 has to open at rank 20 + 1 = 21.
    ASSERT_EQ(first.rank_list.size(), 20u);
    EXPECT_EQ(first.rank_list[0].rank, 1);
    EXPECT_GE(first.rank_list[0].val1, first.rank_list[19].val1);
    ann.send(P16700{.type = 1, .page = 2});
    const U16701 second = ann.take<U16701>();
    ASSERT_FALSE(second.rank_list.empty());
    EXPECT_EQ(second.rank_list[0].rank, 21);

    ann.send(P16702{.type = 1});
    const U16703 own = ann.take<U16703>();
    EXPECT_EQ(own.name, "阿青");
    EXPECT_GT(own.rank, 0);

    // The asker may lead the board herself; the second entry is then taken, since worshipping
    // oneself is refused.
    Int64 other = first.rank_list[0].rid == ann.session().role().id ? first.rank_list[1].rid : first.rank_list[0].rid;
    ann.send(P16704{.rid = other, .type = 1});
    EXPECT_EQ(ann.take<U16705>().rid, other);
    // Both refused requests are sent before the check, so one empty answer queue proves the repeat
    // and the self-worship alike.
    ann.send(P16704{.rid = other, .type = 1});
    ann.send(P16704{.rid = ann.session().role().id, .type = 1});
    EXPECT_TRUE(ann.takeAll<U16705>().empty()) << "once a board, and never oneself";
    // The limit is kept per board: the same role may be worshipped again on board 2.
    ann.send(P16704{.rid = other, .type = 2});
    EXPECT_EQ(ann.take<U16705>().type, 2);

    ann.send(P16706{.type = 1});
    const U16707 worshipped = ann.take<U16707>();
    ASSERT_EQ(worshipped.rank_list.size(), 1u);
    EXPECT_EQ(worshipped.rank_list[0].rid, other);
    // A board number that does not exist is passed over in silence rather than answered with an
    // empty page.
    ann.send(P16700{.type = 99, .page = 1});
    EXPECT_TRUE(ann.takeAll<U16701>().empty());
}

TEST_F(ServerRanks, ARoleIsRankedWithThePowerThatItsOwnScreenShows) {
    constexpr int kPowerBoard = 2;
    restart(30, /*veteran=*/true);
    GameClient ann = play("阿青");
    const int64_t power = server().feature<RoleFeature>().get(ann.session(), "role_fc");
    ASSERT_GT(power, 0);
    ann.send(P16702{.type = kPowerBoard});
    EXPECT_EQ(ann.take<U16703>().val1, power);
    ann.send(P16702{.type = 1});
    EXPECT_EQ(ann.take<U16703>().val2, power) << "the level board's second value";
}

TEST_F(ServerRanks, TheTowerBoardRanksARoleByItsOwnBestFloorAndNoOneAboveTheTop) {
    constexpr int kTowerBoard = 10;
    // The number of rows in the tower's table serves as its top floor, the bound for the entries
    // on the page.
    const auto top = static_cast<uint32_t>(config::DungeonTowerData.DATA1.size());
    restart(30, /*veteran=*/true);
    GameClient ann = play("阿青");
    ann.send(P13516{});
    const uint32_t best = ann.take<U13517>().cell_his;
    ASSERT_GT(best, 0u);
    ann.send(P16702{.type = kTowerBoard});
    const U16703 own = ann.take<U16703>();
    EXPECT_GT(own.rank, 0);
    EXPECT_EQ(own.val1, best);
    ann.send(P16700{.type = kTowerBoard, .page = 1});
    for (const RankRecord& entry : ann.take<U16701>().rank_list) EXPECT_LE(entry.val1, top) << entry.name;

    // Without the veteran setting the new role has climbed nothing, and rank 0 stands for being
    // off the board.
    restart(30);
    GameClient bo = play("阿博");
    bo.send(P16702{.type = kTowerBoard});
    EXPECT_EQ(bo.take<U16703>().rank, 0) << "not on the board before climbing a floor";
}

}  // namespace
}  // namespace devserver
