/*
 * Plays a single role on a development server and checks what its bag holds after gifts,
 * purchases, use, merging and expiry. Tests act either as the client, by sending requests, or
 * directly on the server's features through the client's session, and then compare counts, role
 * values and the messages sent back. The role's starter kit is part of the sums in several tests.
 */
#include <gmock/gmock.h>

#include "WorldTest.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/TravelFeature.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kCopper = 20;
constexpr int kStone = 3010003;
constexpr int kShoes = 4000011;

class DevBag : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }

    // Asks the server for the bag and keeps the copies of one item. Lists still waiting are thrown
    // away first, or `take` could return one from before the last change.
    static std::vector<ItemEntry> copiesOf(GameClient& client, uint32_t baseId) {
        client.takeAll<U16001>();
        client.send(P16000{2});
        std::vector<ItemEntry> copies = client.take<U16001>().items;
        std::erase_if(copies, [&](const ItemEntry& copy) { return copy.base_id != baseId; });
        return copies;
    }
    static void use(GameClient& client, uint32_t baseId, uint16_t quantity = 1) {
        // The request needs the id of a copy, not just the item's number, so the first copy is
        // looked up. If there is none, `at` throws and the test fails here.
        client.send(P16011{copiesOf(client, baseId).at(0).id, quantity, baseId});
    }
};

TEST_F(DevBag, TheStarterKitIsGivenOnceAndFlightsUseItsShoes) {
    server().feature<TravelFeature>().flew(enter("甲").session());
    restart();
    GameClient client = enter("甲");
    // One flight takes one of the fifty shoes in the kit. A kit given again after the restart
    // would raise the count.
    EXPECT_EQ(bag().count(client.session(), kShoes), 49);
    client.send(P16000{1});
    EXPECT_EQ(client.take<U16001>().items.size(), 10u);
}

TEST_F(DevBag, AVeteransKitAndWhatTheOtherFeaturesStockLeaveAQuarterOfTheBagFree) {
    restart(0, /*veteran=*/true);
    GameClient client = enter("甲");
    client.send(P16000{2});
    const size_t cells = client.take<U16001>().items.size();
    EXPECT_LE(cells, BagFeature::kVolume * 3 / 4);
    EXPECT_GT(cells, BagFeature::kVolume / 2) << "a little of everything";
}

TEST_F(DevBag, GainsStackAndLossesAreAllOrNothing) {
    GameClient client = enter("甲");
    Session& player = client.session();
    bag().give(player, {{kStone, 0, 990}, {kStone, 0, 20}, {kStone, 1, 5}, {kCopper, 0, 100}, {3, 0, 1'000'000}});
    // The 1010 unbound stones need two cells, and the 5 bound ones keep a third to themselves.
    EXPECT_EQ(copiesOf(client, kStone).size(), 3u);
    EXPECT_GT(roles().get(player, "role_lev"), 1);

    // Each 60 of copper could be paid from the 100, but not both together. The stones listed
    // before them must then stay as well, so the count is still 990 + 20 + 5 = 1015.
    EXPECT_FALSE(bag().take(player, {{kStone, 0, 5}, {kCopper, 0, 60}, {kCopper, 0, 60}}));
    EXPECT_EQ(bag().count(player, kStone), 1015);
    EXPECT_TRUE(bag().take(player, {{kStone, 0, 25}, {kCopper, 0, 60}}));
    EXPECT_EQ(roles().get(player, "assets_copper"), 40);

    client.send(P16005{2});
    const auto merged = copiesOf(client, kStone);
    ASSERT_EQ(merged.size(), 1u);
    // Of the 25 taken, 5 were the bound stones and 20 unbound: 1010 - 20 = 990, with no bound copy
    // left after merging.
    EXPECT_EQ(merged[0].quantity, 990);
    EXPECT_EQ(merged[0].bind, 0);
    client.send(P16010{2, merged[0].id});
    EXPECT_EQ(bag().count(player, kStone), 0);

    bag().give(player, {{1001001, 0, 500}});
    // More pieces are given than the bag has room for, and it stops exactly at its volume.
    EXPECT_EQ(player.state<Belongings>().bag.size(), BagFeature::kVolume);
}

TEST_F(DevBag, APieceIsSwappedWithTheWornOneOnceTheLevelAllows) {
    GameClient client = enter("甲");
    Session& player = client.session();
    use(client, 1002001);
    // The level is still too low, so the request brings no message of a piece put on.
    EXPECT_THAT(client.takeAll<U16098>(), testing::IsEmpty());

    roles().setLevel(player, 30);
    const int64_t before = roles().get(player, "dmg");
    use(client, 1002001);
    EXPECT_EQ(client.take<U16098>().value, 1002001);
    // The new piece adds 120 and the one taken off takes its 40 away; that one goes back to the
    // bag.
    EXPECT_EQ(roles().get(player, "dmg"), before + 120 - 40);
    EXPECT_EQ(bag().count(player, 1001001), 1);

    bag().give(player, {{8210102, 0, 1}});
    use(client, 8210102);
    EXPECT_EQ(client.take<U16019>().items.at(0).pos, 2);
}

TEST_F(DevBag, GiftsOpenFragmentsJoinAndWhatHasExpiredIsRefused) {
    GameClient client = enter("甲");
    Session& player = client.session();
    bag().give(player, {{5000001, 1, 1}, {5000002, 1, 1}, {5000003, 1, 1}, {4030201, 0, 12}});

    use(client, 5000001);
    EXPECT_EQ(client.take<U16013>().gid, 5000001u);
    EXPECT_EQ(bag().count(player, kShoes), 60);
    // With no bound gold left the next gift cannot be paid for, and it must stay in the bag
    // unopened.
    roles().set(player, "assets_gold_bind", 0);
    use(client, 5000002);
    EXPECT_EQ(bag().count(player, 5000002), 1) << "it costs gold";
    client.send(P16020{copiesOf(client, 5000003).at(0).id, 2});
    EXPECT_EQ(bag().count(player, kStone), 5);
    use(client, 4030201, 12);
    // Ten fragments make one piece, so 12 leave 2.
    EXPECT_EQ(bag().count(player, 4030201), 2);
    EXPECT_EQ(bag().count(player, 4030101), 1);

    use(client, 3400004);
    advance(601);
    use(client, 3400004);
    // The first use came in time; after 601 seconds the second is refused and uses nothing up.
    EXPECT_EQ(bag().count(player, 3400004), 1);
}

TEST_F(DevBag, WhatABossDropsIsShownAndReachesTheBag) {
    GameClient client = enter("甲");
    server().feature<FightFeature>().killed(client.session(), config::MonData.monster.at(10107));
    for (const U16099::Item& item : client.take<U16099>().items) {
        // The bag may have held some of the item before the kill, so the count is at least what
        // was shown.
        EXPECT_GE(bag().count(client.session(), item.id), item.quantity) << item.id;
    }
}

}  // namespace
}  // namespace devserver
