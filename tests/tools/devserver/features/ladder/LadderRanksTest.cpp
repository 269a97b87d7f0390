/*
 * Checks what the ladder score leads to: the daily box, the ranking board of a zone and the list
 * of the last season. The tests write level and score straight into the role and its record, since
 * the level decides the zone and the score the grade, and then ask by packet as a client does.
 * Where a board needs rivals the server is restarted with made-up ones, and the player's score is
 * set high enough to lead them.
 */
#include <gmock/gmock.h>

#include "data/proto/proto_100.h"
#include "data/proto/proto_167.h"
#include "data/proto/proto_325.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ladder/LadderState.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kCoins = 20;
constexpr int kFirstZoneBoard = 17;
constexpr int kSecondZoneBoard = 16;

class ServerLadderRanks : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    LadderFeature& ladder() { return server().feature<LadderFeature>(); }
    static bool wasRefused(GameClient& client) { return !client.takeAll<U10005>().empty(); }
};

TEST_F(ServerLadderRanks, TheDailyBoxOfTheZoneAndGradeIsPaidOnceADay) {
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 900);          // the first zone
    ladder().recordOf(player).jifen = 250;  // a grade of the third tier
    // Counted before the claim, because the role may own coins already and just the difference is
    // the box's pay.
    const int64_t coins = bag().count(player, kCoins);
    client.send(P32506{});
    EXPECT_EQ(client.take<U32501>().is_reward, 0);
    // Zone 1 and tier 3 follow from level 900 and score 250 above, and the pay is compared with
    // the table's first gain.
    EXPECT_EQ(bag().count(player, kCoins) - coins, config::LadderData.findBox(1, 3)->gain.front().num);
    client.send(P32506{});
    EXPECT_TRUE(wasRefused(client)) << "a second claim on the day";
    EXPECT_TRUE(client.takeAll<U32501>().empty());

    // A day later the same claim is accepted again, although neither level nor score has changed.
    skip(GameServer::kSecondsPerDay);
    client.send(P32506{});
    EXPECT_EQ(client.take<U32501>().is_reward, 0);
}

TEST_F(ServerLadderRanks, ARoleBelowEveryZoneHasNoBoxToClaim) {
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 400);
    client.send(P32506{});
    EXPECT_TRUE(wasRefused(client));
    // A refused claim must not mark the day as used, or a role that reached a zone later that day
    // would lose its box.
    EXPECT_NE(ladder().recordOf(player).claimedDay, server().today());
}

TEST_F(ServerLadderRanks, TheBoxIsOfferedOnlyWhereTheZoneAndGradeHaveOne) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // The same role is tried below the zones and then in the first one, so the level alone makes
    // the difference.
    for (const auto& [level, offered] : {std::pair{400, false}, std::pair{900, true}}) {
        roles().setLevel(player, level);
        // Drops records sent before the request, so that the one read below is the answer for the
        // new level.
        client.takeAll<U32501>();
        client.send(P32500{});
        EXPECT_EQ(client.take<U32501>().is_reward, offered ? U32501::kRewardOpen : 0) << "level " << level;
    }
}

TEST_F(ServerLadderRanks, EachZonesBoardRanksItsPlayersByLadderScore) {
    restart(30);
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 900);
    ladder().recordOf(player).jifen = 5000;
    client.send(P16700{.type = kFirstZoneBoard, .page = 1});
    const U16701 first = client.take<U16701>();
    ASSERT_GT(first.rank_list.size(), 1u);
    EXPECT_EQ(first.rank_list[0].rid, player.role().id) << "above every made-up score";
    EXPECT_EQ(first.rank_list[0].val1, 5000u);
    // With std::greater the list has to fall or stay level from entry to entry, so equal scores
    // next to each other are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(first.rank_list, std::greater{}, &RankRecord::val1));

    client.send(P16700{.type = kSecondZoneBoard, .page = 1});
    const U16701 second = client.take<U16701>();
    ASSERT_FALSE(second.rank_list.empty());
    EXPECT_TRUE(std::ranges::none_of(second.rank_list, [&](const RankRecord& entry) {
        return entry.rid == player.role().id;
    })) << "the role stands in its own zone only";
}

TEST_F(ServerLadderRanks, LastSeasonRanksTheZoneAsItClosed) {
    restart(30);
    GameClient client = enter("甲");
    Session& player = client.session();
    roles().setLevel(player, 900);
    client.send(P32509{});
    // Not const, because the same variable takes the second answer after the season has changed.
    U32510 last = client.take<U32510>();
    EXPECT_EQ(last.oldjifen, 0u) << "a role new to the ladder";
    EXPECT_TRUE(
        std::ranges::none_of(last.rank_list, [&](const RankRecord& entry) { return entry.rid == player.role().id; }));

    // The score is set while the season still runs; the skip past its end then turns it into the
    // old score of 4800 and empties the running one.
    ladder().recordOf(player).jifen = 4800;
    const LadderSeason season = ladder().season();
    skip(static_cast<double>(season.end - server().now()) + 1);
    client.send(P32509{});
    last = client.take<U32510>();
    EXPECT_EQ(last.oldjifen, 4800u);
    ASSERT_GT(last.rank_list.size(), 1u);
    // The order of the list and the rank written in each entry are checked separately: index 0
    // carries rank 1 and index 1 rank 2.
    EXPECT_EQ(last.rank_list[0].rid, player.role().id);
    EXPECT_EQ(last.rank_list[0].rank, 1);
    EXPECT_EQ(last.rank_list[1].rank, 2);
    EXPECT_EQ(ladder().recordOf(player).jifen, 0u) << "the new season starts from nothing";
}

}  // namespace
}  // namespace devserver
