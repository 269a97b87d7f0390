/*
 * Drives digging as a client does: it asks for the role's spot, is put there, and sends a dig that
 * is answered only when the role holds a map and stands near enough. The spot comes from the
 * server's own reply, so each test asks for it first and passes it on to the move.
 */
#include "WorldTest.h"
#include "data/cfg/DigData.h"
#include "data/proto/proto_302.h"
#include "devserver/bag/BagFeature.h"

namespace devserver {
namespace {

using namespace proto;

class ServerDigging : public WorldTest {
protected:
    int mapItem() const { return config::DigData.treasure.dig_loss.value.front().base_id; }
    U30202 spot(GameClient& client) {
        client.send(P30201{});
        return client.take<U30202>();
    }
    // Puts the role down directly instead of walking it there; dx and dy are offsets from the spot
    // in the units of its x and y.
    void standAt(GameClient& client, const U30202& at, float dx, float dy) {
        world().changeScene(client.session(), static_cast<int>(at.map_id),
                            {static_cast<float>(at.x) + dx, static_cast<float>(at.y) + dy});
        client.send(P13002{});
        advance(0.1);
    }
};

TEST_F(ServerDigging, EachRoleKeepsItsSpotUntilItDigsThere) {
    GameClient ann = enter("安");
    const U30202 first = spot(ann);
    EXPECT_GT(first.map_id, 0u);
    EXPECT_EQ(spot(ann).x, first.x) << "asking again names the same spot";

    server().feature<BagFeature>().give(ann.session(), {{mapItem(), 1, 2}});
    standAt(ann, first, 0, 0);
    ann.send(P30203{});
    const U30204 dug = ann.take<U30204>();
    EXPECT_EQ(dug.res, U30204::kDug);
    EXPECT_LE(dug.id, config::DigData.goodsList.size());
}

TEST_F(ServerDigging, ADigNeedsTheSpotAndAMap) {
    GameClient ann = enter("安");
    const U30202 at = spot(ann);
    standAt(ann, at, 0, 0);
    ann.send(P30203{});
    EXPECT_TRUE(ann.takeAll<U30204>().empty()) << "no treasure map";

    // Given once for both digs below: the last one succeeds only because the refused dig leaves
    // the map in the bag.
    server().feature<BagFeature>().give(ann.session(), {{mapItem(), 1, 1}});
    const int err = config::DigData.treasure.pos_err.value;
    standAt(ann, at, static_cast<float>(err) + 41, 0);
    ann.send(P30203{});
    EXPECT_TRUE(ann.takeAll<U30204>().empty()) << "too far from the spot";
    standAt(ann, at, 0, 0);
    ann.send(P30203{});
    EXPECT_EQ(ann.takeAll<U30204>().size(), 1u);
}

}  // namespace
}  // namespace devserver
