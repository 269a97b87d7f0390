/*
 * Sends the requests a client makes when a role starts and checks that the boss lists, counters
 * and tokens come back filled in for a role that has fought no boss yet.
 */
#include "data/cfg/LevBossData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_203.h"
#include "data/proto/proto_204.h"
#include "data/proto/proto_206.h"
#include "data/proto/proto_310.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerBosses : public WorldTest {};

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
    // Types 1, 3 and 2 were asked for in that order, and only the first two are answered with this
    // message.
    const auto tokens = ann.takeAll<U31008>();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].type, 1);
    EXPECT_EQ(tokens[1].type, 3);
    EXPECT_GT(ann.take<U20606>().num, 0);
}

}  // namespace
}  // namespace devserver
