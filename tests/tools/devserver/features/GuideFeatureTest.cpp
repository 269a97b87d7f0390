/*
 * Reports tutorial steps 7, 0, 7 and 9 and reads the role's record: step 0 is not kept, and the
 * repeat of 7 after 30 seconds leaves its first time, so 9 lies 30 later.
 */
#include "data/proto/proto_120.h"
#include "tools/devserver/GameTest.h"

namespace devserver {
namespace {

TEST_F(GameTest, TheTutorialKeepsTheFirstTimeOfEachReportedStep) {
    GameClient ann = play("安");
    ann.send(proto::P12042{.id = 7});
    ann.send(proto::P12042{.id = 0});
    advance(30);
    ann.send(proto::P12042{.id = 7});
    ann.send(proto::P12042{.id = 9});
    advance(0.1);

    const engine::Json record = ann.session().role().record();
    const engine::Json& passed = record.at("states").at("guide").at("passed");
    ASSERT_EQ(passed.asObject().size(), 2u);
    EXPECT_EQ(passed.at("9").asInt64() - passed.at("7").asInt64(), 30);
}

}  // namespace
}  // namespace devserver
