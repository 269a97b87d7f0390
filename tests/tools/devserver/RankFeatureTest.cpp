/*
 * Reads a ranking board page by page, then the role's own place on it, and then has the role
 * worship another player. The server is restarted with thirty made-up players, because one role
 * alone would not fill a page.
 */
#include "data/proto/proto_167.h"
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
    ASSERT_EQ(first.rank_list.size(), 20u);
    EXPECT_EQ(first.rank_list[0].rank, 1);
    EXPECT_GE(first.rank_list[0].val1, first.rank_list[19].val1);
    ann.send(P16700{.type = 1, .page = 2});
    const U16701 second = ann.take<U16701>();
    ASSERT_FALSE(second.rank_list.empty());
    // A page holds 20 places, so the second begins at rank 21.
    EXPECT_EQ(second.rank_list[0].rank, 21);

    ann.send(P16702{.type = 1});
    const U16703 own = ann.take<U16703>();
    EXPECT_EQ(own.name, "阿青");
    EXPECT_GT(own.rank, 0);

    // The role may itself stand first, and nobody can worship themselves, so the second place is
    // taken then.
    Int64 other = first.rank_list[0].rid == ann.session().role().id ? first.rank_list[1].rid : first.rank_list[0].rid;
    ann.send(P16704{.rid = other, .type = 1});
    EXPECT_EQ(ann.take<U16705>().rid, other);
    ann.send(P16704{.rid = other, .type = 1});
    ann.send(P16704{.rid = ann.session().role().id, .type = 1});
    EXPECT_TRUE(ann.takeAll<U16705>().empty()) << "once a board, and never oneself";
    ann.send(P16704{.rid = other, .type = 2});
    EXPECT_EQ(ann.take<U16705>().type, 2);

    ann.send(P16706{.type = 1});
    const U16707 worshipped = ann.take<U16707>();
    // Three requests were made on this board and one counted. The one on board 2 is not listed
    // here.
    ASSERT_EQ(worshipped.rank_list.size(), 1u);
    EXPECT_EQ(worshipped.rank_list[0].rid, other);
    ann.send(P16700{.type = 99, .page = 1});
    EXPECT_TRUE(ann.takeAll<U16701>().empty());
}

}  // namespace
}  // namespace devserver
