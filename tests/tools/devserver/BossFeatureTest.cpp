/*
 * Drives the server's boss messages from a client in play: first the requests of a role start and
 * the answers to them, then a whole rank challenge from refusal to return. The checks read the
 * role's map and bag on the server itself, so a refused challenge shows as a role that has not
 * moved. The clock is advanced after each request that could change the map, so the server has had
 * time to act before the check.
 */
#include "WorldTest.h"
#include "data/cfg/LevBossData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_203.h"
#include "data/proto/proto_204.h"
#include "data/proto/proto_206.h"
#include "data/proto/proto_310.h"
#include "devserver/bag/BagFeature.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kRankToken = 4000101;
constexpr int kFieldMap = 1001;
constexpr int kRankBossMap = 1104;

class ServerBosses : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    int mapOf(GameClient& client) { return world().landOf(client.session()).id(); }
};

TEST_F(ServerBosses, AnswersWhatTheClientAsksForAtRoleStart) {
    GameClient ann = enter("安");
    ann.send(P20400{});
    ann.send(P20300{});
    ann.send(P20307{});
    ann.send(P31009{.type = 1});
    ann.send(P31009{.type = 3});
    ann.send(P31009{.type = 2});
    ann.send(P20605{});
    const U20401 rank = ann.take<U20401>();
    EXPECT_EQ(rank.token, 0);
    EXPECT_EQ(rank.boss_list.size(), config::LevBossData.DATA1.size());
    EXPECT_GT(rank.boss_list[0].max_hp, 0u);
    EXPECT_EQ(ann.take<U20301>().base_id, 0u);
    ann.take<U20308>();
    const auto tokens = ann.takeAll<U31008>();
    // The kinds were asked for in the order 1, 3, 2. Type 2 gets no answer, and the other two are
    // answered in the order of the requests.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].type, 1);
    EXPECT_EQ(tokens[1].type, 3);
    EXPECT_GT(ann.take<U20606>().num, 0);
}

TEST_F(ServerBosses, ARankChallengeTakesATokenAndLevelAndLeavingComesBack) {
    GameClient ann = enter("安");
    ann.send(P20402{.base_id = 1});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap) << "no token";

    ann.send(P20408{});
    EXPECT_EQ(ann.take<U20401>().token, U20401::kClaimed);
    EXPECT_EQ(bag().count(ann.session(), kRankToken), 1);
    ann.send(P20408{});
    EXPECT_TRUE(ann.takeAll<U20401>().empty()) << "once a day";

    // The token is in the bag by now, so its lack cannot be the reason here. The refusal must
    // leave it there too, since the challenge after the level change uses it up.
    ann.send(P20402{.base_id = 4});  // step 2, above the role
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap);
    roles().setLevel(ann.session(), 150);
    ann.send(P20402{.base_id = 1});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kRankBossMap);
    EXPECT_EQ(bag().count(ann.session(), kRankToken), 0);

    ann.send(P13014{});
    advance(0.1);
    EXPECT_EQ(mapOf(ann), kFieldMap);
}

}  // namespace
}  // namespace devserver
