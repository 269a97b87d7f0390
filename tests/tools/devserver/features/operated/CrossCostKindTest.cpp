/*
 * Follows one role from no spending to a place on the spenders' board, comparing the event's data,
 * the role's own standing and the board's first page. The gold is spent through the assets_gold
 * attribute, and the same amount must then show in both the data and the standing.
 */
#include "data/proto/proto_167.h"
#include "data/proto/proto_308.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint32_t kCrossCost = 101600;
constexpr uint8_t kBoard = 14;

class ServerCrossCost : public WorldTest {
protected:
    int64_t gold(GameClient& client) { return roles().get(client.session(), "assets_gold"); }
    /// Spends that much gold, raising the role's gold first, which counts as no spending.
    void spend(GameClient& client, int64_t amount) {
        // Up and down by the same amount, so the balance is unchanged afterwards.
        roles().set(client.session(), "assets_gold", gold(client) + amount);
        roles().set(client.session(), "assets_gold", gold(client) - amount);
    }
    static U16703 own(GameClient& client) {
        client.takeAll<U16703>();
        client.send(P16702{.type = kBoard});
        return client.take<U16703>();
    }
};

TEST_F(ServerCrossCost, RanksTheRoleAmongTheSpendersByWhatItSpentDuringTheEvent) {
    GameClient ann = play("安");
    ann.send(P30850{.act_id = kCrossCost});
    const U30859 rewards = ann.take<U30859>();
    EXPECT_EQ(rewards.showday, 1);
    ASSERT_FALSE(rewards.reword.empty());
    EXPECT_EQ(rewards.reword.front().sr, 1);
    // Rank 0 stands for a role that is not on the board.
    EXPECT_EQ(own(ann).rank, 0) << "nothing spent yet";

    spend(ann, 12'000);
    ann.send(P30803{.id = kCrossCost});
    // Spending can send data too, so the last one is read, which follows the request.
    const std::vector<U30804> data = ann.takeAll<U30804>();
    ASSERT_FALSE(data.empty());
    ASSERT_FALSE(data.back().list.empty());
    EXPECT_EQ(data.back().list.front().value, 12'000u);

    const U16703 placed = own(ann);
    EXPECT_GT(placed.rank, 0);
    EXPECT_EQ(placed.val1, 12'000u);
    ann.takeAll<U16701>();
    ann.send(P16700{.type = kBoard, .page = 1});
    const U16701 page = ann.take<U16701>();
    ASSERT_FALSE(page.rank_list.empty());
    EXPECT_EQ(page.rank_list.front().rank, 1);
    // First and last row are compared with GE, which also holds when the page has a single row.
    EXPECT_GE(page.rank_list.front().val1, page.rank_list.back().val1);
}

}  // namespace
}  // namespace devserver
