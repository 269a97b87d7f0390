/*
 * Follows one role through its rating rewards: the states come unasked at entry, each P12051 claim
 * pays once and turns its own state to 1, and a restart keeps them. The steps build on each other,
 * so their order matters.
 */
#include "data/cfg/MiscData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_120.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerRating : public WorldTest {
protected:
    int64_t count(GameClient& client, int baseId) {
        return server().feature<BagFeature>().count(client.session(), baseId);
    }
};

TEST_F(ServerRating, SendsTheStatesAtEntryAndPaysEachRewardOnce) {
    GameClient client = play("评价");
    EXPECT_EQ(client.take<U12050>().state1, 0);
    EXPECT_EQ(client.take<U12052>().state, 0);

    const config::ItemAmount first = config::MiscData.DATA1.praise_gain.value.front();
    const int64_t before = count(client, first.base_id);
    client.send(P12051{.id = 1});
    const U12050 rated = client.take<U12050>();
    EXPECT_EQ(rated.state1, 1);
    EXPECT_EQ(rated.state2, 0);
    EXPECT_EQ(count(client, first.base_id), before + first.num);
    client.send(P12051{.id = 1});
    EXPECT_TRUE(client.takeAll<U12050>().empty());
    // The repeat is answered with U10005 in place of new states, and the bag count below shows
    // that nothing more was paid.
    EXPECT_FALSE(client.takeAll<U10005>().empty());
    EXPECT_EQ(count(client, first.base_id), before + first.num);

    // An id without a reward changes no state; id 2 then still works and sets state2 alone.
    client.send(P12051{.id = 7});
    EXPECT_TRUE(client.takeAll<U12050>().empty());
    client.send(P12051{.id = 2});
    EXPECT_EQ(client.take<U12050>().state2, 1);

    client.send(P12058{});
    client.send(P12053{});
    EXPECT_EQ(client.take<U12052>().state, 1);
    // The state is already 1, so a second P12053 brings no new U12052.
    client.send(P12053{});
    EXPECT_TRUE(client.takeAll<U12052>().empty());

    // After the restart the same name must get its states back at entry, without any claim being
    // sent again.
    restart();
    GameClient again = play("评价");
    const U12050 kept = again.take<U12050>();
    EXPECT_EQ(kept.state1, 1);
    EXPECT_EQ(kept.state2, 1);
    EXPECT_EQ(again.take<U12052>().state, 1);
}

}  // namespace
}  // namespace devserver
