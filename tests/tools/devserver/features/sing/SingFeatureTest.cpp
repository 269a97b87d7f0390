/*
 * A player in a field map gets no U13051 warning, while one who enters the scene opened by "act
 * 18" gets a single one, with a skill known to SingData and a point less than 200 from the player.
 */
#include "data/cfg/SingData.h"
#include "data/proto/proto_101.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_317.h"
#include "tools/devserver/BossTest.h"

namespace devserver {
namespace {

using namespace proto;

class ServerChants : public GmBossTest {
protected:
    GameClient ann = at("安", 450);
};

TEST_F(ServerChants, AChantMarksAPointNearThePlayerOnlyInARunningEventsScene) {
    skip(10);
    EXPECT_TRUE(ann.takeAll<U13051>().empty()) << "a field map";

    ann.send(P10102{.cmd = "act 18"});
    advance(0.1);
    into(ann, P31700{});
    // Drops what arrived on entry, so that the nine seconds below are counted from an empty inbox.
    ann.takeAll<U13051>();
    skip(9);
    const std::vector<U13051> chants = ann.takeAll<U13051>();
    ASSERT_EQ(chants.size(), 1u);
    ASSERT_EQ(chants.front().list.size(), 1u);
    const U13051::Warning& warning = chants.front().list.front();
    EXPECT_NE(config::SingData.sing.find(static_cast<int>(warning.skill_id)), nullptr);
    EXPECT_LT(engine::Vec2(warning.x, warning.y).distance(world().positionOf(ann.session())), 200);
    // The server clock counts seconds and end_ms milliseconds; both are widened to 64 bits first,
    // so the product cannot overflow 32 bits.
    EXPECT_GT(int64_t{warning.end_ms}, int64_t{server().now()} * 1000);
}

}  // namespace
}  // namespace devserver
