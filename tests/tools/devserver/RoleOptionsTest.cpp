/*
 * Checks when a role's `pk_mod` may change, and what a role begins with on a server restarted for
 * veterans.
 */
#include "WorldTest.h"
#include "devserver/bag/BagFeature.h"

namespace devserver {
namespace {

TEST_F(WorldTest, ThePkModeChangesOnlyOnAPkMapAndToAKnownMode) {
    GameClient client = enter("青丘");
    const auto modeAfter = [&](uint8_t asked) {
        client.send(proto::P12023{asked});
        return roles().get(client.session(), "pk_mod");
    };
    EXPECT_EQ(modeAfter(4), 1);
    // Only the map differs from here on: mode 4, refused above, is now taken, while 9 is still
    // refused.
    roles().setQuietly(client.session(), "map_base_id", 1104);
    EXPECT_EQ(modeAfter(9), 1);
    EXPECT_EQ(modeAfter(4), 4);
}

TEST_F(WorldTest, AVeteranStartsHighRichAndWellStocked) {
    restart(0, true);
    const GameClient client = enter("青丘");
    EXPECT_GT(roles().get(client.session(), "role_lev"), 500);
    EXPECT_GT(roles().get(client.session(), "assets_gold"), 0);
    EXPECT_GT(client.session().state<Belongings>().bag.size(), 50);
}

}  // namespace
}  // namespace devserver
