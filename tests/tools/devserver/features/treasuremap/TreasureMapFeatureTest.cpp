/*
 * Checks digging for treasure: a role asks for its spot, stands on it and digs with a map item
 * from the bag. spot() asks for the place and standAt() moves the role to it or to a set distance
 * from it, after which the test sends P30203 and reads the result, if any. A dig without a map or
 * too far away is met with silence, so those cases look for an empty inbox.
 */
#include "data/cfg/DigData.h"
#include "data/proto/proto_302.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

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
    void standAt(GameClient& client, const U30202& at, float dx, float dy) {
        // The offset is added to the spot's own coordinates, so 0, 0 stands exactly on it and
        // other values test the allowed distance.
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

TEST_F(ServerDigging, ATreasureIsAlwaysOneThatTheWindowListsAsPossible) {
    GameClient ann = enter("安");
    constexpr int kDigs = 40;
    server().feature<BagFeature>().give(ann.session(), {{mapItem(), 1, kDigs}});
    const auto& shown = config::DigData.treasure.show_gain.value;
    int treasures = 0;
    for (int dig = 0; dig < kDigs; ++dig) {
        standAt(ann, spot(ann), 0, 0);
        ann.send(P30203{});
        const U30204 dug = ann.take<U30204>();
        // A monster has no row in goodsList. Any other id counts from 1, so id 1 reads
        // goodsList[0]. The check after the loop makes sure that the forty digs were not all
        // monsters, which would leave the rewards untested.
        if (dug.id == U30204::kMonster) continue;
        ++treasures;
        ASSERT_LE(dug.id, config::DigData.goodsList.size());
        for (const auto& gain : config::DigData.goodsList[dug.id - 1].gain) {
            EXPECT_TRUE(std::ranges::any_of(shown, [&](const auto& each) { return each.base_id == gain.base_id; }))
                << gain.base_id << " is not among the possible rewards";
        }
    }
    EXPECT_GT(treasures, 0);
}

TEST_F(ServerDigging, ADigNeedsTheSpotAndAMap) {
    GameClient ann = enter("安");
    const U30202 at = spot(ann);
    standAt(ann, at, 0, 0);
    ann.send(P30203{});
    EXPECT_TRUE(ann.takeAll<U30204>().empty()) << "no treasure map";

    server().feature<BagFeature>().give(ann.session(), {{mapItem(), 1, 1}});
    const int err = config::DigData.treasure.pos_err.value;
    // Stands 41 beyond the allowed error along x: with an error of 100 that would be 141 from the
    // spot.
    standAt(ann, at, static_cast<float>(err) + 41, 0);
    ann.send(P30203{});
    EXPECT_TRUE(ann.takeAll<U30204>().empty()) << "too far from the spot";
    // Only one map was given, and this dig succeeds with it, so the refused dig before it did not
    // use the map up or move the spot.
    standAt(ann, at, 0, 0);
    ann.send(P30203{});
    EXPECT_EQ(ann.takeAll<U30204>().size(), 1u);
}

}  // namespace
}  // namespace devserver
