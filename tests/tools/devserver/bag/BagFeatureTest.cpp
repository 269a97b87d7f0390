/*
 * Checks what enters, leaves and fits in a player's bag, by calling the bag feature directly and
 * by sending the messages a client would. Results are read back from counts, role values,
 * listings, mails and notices. Requests name a copy by its own id, so the helpers list the bag
 * before they use an item. Messages queue in the client until they are taken, which is why some
 * tests empty a queue before the step whose answers they count.
 */
#include <gmock/gmock.h>

#include "data/proto/proto_152.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/TravelFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

// A currency: a gain of it raises the role's assets_copper and takes no cell.
constexpr int kCopper = 20;
constexpr int kStone = 3010003;
constexpr int kShoes = 4000011;
// Its copies expire, so a new one joins no pile and needs a cell of its own.
constexpr int kTimedCake = 3400004;
constexpr int kRedAgate = 3020101;  // three make one of the next stage, by recipe 101
constexpr int kAgateRecipe = 201;

class DevBag : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }

    // Drops listings that are already queued, so that the one taken is the answer to this request
    // and shows the bag as it is now.
    static std::vector<ItemEntry> copiesOf(GameClient& client, uint32_t baseId) {
        client.takeAll<U16001>();
        client.send(P16000{2});
        std::vector<ItemEntry> copies = client.take<U16001>().items;
        std::erase_if(copies, [&](const ItemEntry& copy) { return copy.base_id != baseId; });
        return copies;
    }
    // Uses the first copy listed. If the player holds none, at(0) throws and the test fails here.
    static void use(GameClient& client, uint32_t baseId, uint16_t quantity = 1) {
        client.send(P16011{copiesOf(client, baseId).at(0).id, quantity, baseId});
    }

    /// Empties the bag, gives it these and fills every other cell with something that stacks with nothing.
    void fillAround(Session& player, const config::Gains& held) {
        // Edits the saved state directly. The fillers take their id and position from the size
        // before they are added: with two cells held, the first gets id 90002 and position 3.
        auto& owned = player.state<Belongings>().bag;
        owned.clear();
        bag().give(player, held);
        while (owned.size() < BagFeature::kVolume) {
            owned.push_back({.id = 90000u + static_cast<uint32_t>(owned.size()),
                             .quantity = 1,
                             .pos = static_cast<uint16_t>(owned.size() + 1)});
        }
    }
};

TEST_F(DevBag, TheStarterKitIsGivenOnceAndFlightsUseItsShoes) {
    server().feature<TravelFeature>().flew(enter("甲").session());
    restart();
    GameClient client = enter("甲");
    // One pair went on the flight before the restart. A kit given again on the second entry would
    // raise the count above 49.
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
    // A pile holds 999, so 990 and 20 unbound stones become 999 and 11, and the five bound ones
    // lie apart: three copies, 1015 stones. The million of item 3 raises the level.
    bag().give(player, {{kStone, 0, 990}, {kStone, 0, 20}, {kStone, 1, 5}, {kCopper, 0, 100}, {3, 0, 1'000'000}});
    EXPECT_EQ(copiesOf(client, kStone).size(), 3u);
    EXPECT_GT(roles().get(player, "role_lev"), 1);

    // Either loss of 60 copper could be paid from 100, but the two are added up to 120. As that
    // fails, the stones of the same call stay too.
    EXPECT_FALSE(bag().take(player, {{kStone, 0, 5}, {kCopper, 0, 60}, {kCopper, 0, 60}}));
    EXPECT_EQ(bag().count(player, kStone), 1015);
    EXPECT_TRUE(bag().take(player, {{kStone, 0, 25}, {kCopper, 0, 60}}));
    EXPECT_EQ(roles().get(player, "assets_copper"), 40);

    client.send(P16005{2});
    // One unbound pile of 990 remains, which fits when the 25 stones taken were the five bound
    // ones and twenty others.
    const auto merged = copiesOf(client, kStone);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].quantity, 990);
    EXPECT_EQ(merged[0].bind, 0);
    client.send(P16010{2, merged[0].id});
    EXPECT_EQ(bag().count(player, kStone), 0);

    // More pieces than there are cells; the bag fills up to its volume and never beyond it.
    bag().give(player, {{1001001, 0, 500}});
    EXPECT_EQ(player.state<Belongings>().bag.size(), BagFeature::kVolume);
}

TEST_F(DevBag, RoomCountsWhatTopsUpThePilesAndWhatLeavesFirst) {
    GameClient client = enter("甲");
    Session& player = client.session();
    fillAround(player, {{kStone, 0, 990}, {kTimedCake, 0, 2}});
    struct Case {
        std::string_view what;
        config::Gains gains;
        config::Losses spent;
        bool fits;
    };
    // No cell is free at the start, so gains fit only by topping up the pile of 990, which has
    // room for nine, or by taking a cell that the losses empty. The check changes nothing, so the
    // cases don't depend on their order.
    const Case cases[] = {
        {"the pile takes nine", {{kStone, 0, 9}}, {}, true},
        {"a tenth wants a cell", {{kStone, 0, 10}}, {}, false},
        {"gains of one item count together", {{kStone, 0, 5}, {kStone, 0, 5}}, {}, false},
        {"a bound copy keeps off an unbound pile", {{kStone, 1, 1}}, {}, false},
        {"a timed copy keeps off every pile", {{kTimedCake, 0, 1}}, {}, false},
        {"currencies take no cell", {{kCopper, 0, 100}, {3, 0, 1'000'000}}, {}, true},
        {"a pile spent whole leaves its cell", {{kShoes, 0, 1}}, {{kStone, 0, 990}}, true},
        {"a pile spent in part keeps it", {{kShoes, 0, 1}}, {{kStone, 0, 989}}, false},
        {"an unknown item", {{999, 0, 1}}, {{kStone, 0, 990}}, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(BagFeature::hasRoom(player, each.gains, each.spent), each.fits) << each.what;
}

TEST_F(DevBag, WhatAFullBagCannotHoldComesInAMail) {
    GameClient client = enter("甲");
    Session& player = client.session();
    fillAround(player, {{kStone, 0, 990}});
    client.takeAll<U10005>();
    client.takeAll<U15202>();
    // Nine stones top up the pile and eleven go into the mail with the three shoes; the copper is
    // credited at once.
    bag().give(player, {{kStone, 0, 20}, {kCopper, 0, 7}, {kShoes, 1, 3}});
    EXPECT_EQ(bag().count(player, kStone), 999);
    EXPECT_EQ(roles().get(player, "assets_copper"), 7);

    const MailRecord mail = client.take<U15202>().mails.at(0);
    EXPECT_EQ(mail.content, "{mail,1}{item,[3010003,0,11][4000011,1,3]}");
    ASSERT_EQ(mail.items.size(), 2u);
    EXPECT_EQ(mail.items[0].base_id, kStone);
    EXPECT_EQ(mail.items[0].quantity, 11);
    EXPECT_EQ(mail.items[1].bind, 1);
    EXPECT_EQ(client.takeAll<U10005>().size(), 1u);

    // Frees cells by cutting the bag to its first ten, which include the stones, as they were
    // given first. Opening the mail then brings 999 to 1010.
    player.state<Belongings>().bag.resize(10);
    client.send(P15208{mail.id});
    EXPECT_EQ(client.take<U15209>().id, mail.id);
    EXPECT_EQ(bag().count(player, kStone), 1010);
    EXPECT_EQ(bag().count(player, kShoes), 3);
}

TEST_F(DevBag, AFullBagRefusesAnOpeningOrAMakingBeforeAnythingIsTaken) {
    GameClient client = enter("甲");
    Session& player = client.session();
    fillAround(player, {{5000001, 1, 2}, {5000003, 1, 2}, {kRedAgate, 0, 6}});
    client.takeAll<U10005>();
    client.takeAll<U15202>();
    use(client, 5000001);
    client.send(P16020{copiesOf(client, 5000003).at(0).id, 2});
    // One making takes three of the six agates, so their cell stays occupied and the product has
    // nowhere to go. Two makings take all six.
    client.send(P16106{kAgateRecipe, 1});
    EXPECT_EQ(bag().count(player, 5000001), 2);
    EXPECT_EQ(bag().count(player, 5000003), 2);
    EXPECT_EQ(bag().count(player, kRedAgate), 6);
    const std::vector<U10005> notices = client.takeAll<U10005>();
    ASSERT_EQ(notices.size(), 3u);
    for (const U10005& notice : notices) EXPECT_NE(notice.msg.find(BagFeature::kNoRoom), std::string::npos);
    EXPECT_TRUE(client.takeAll<U15202>().empty()) << "nothing went by mail";

    // What the making takes leaves a cell for what it makes.
    client.send(P16106{kAgateRecipe, 2});
    client.take<U16107>();
    EXPECT_EQ(bag().count(player, kRedAgate), 0);
    EXPECT_EQ(bag().count(player, 3021101), 2);
}

TEST_F(DevBag, APieceIsSwappedWithTheWornOneOnceTheLevelAllows) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // The level is still too low, so nothing is put on and no answer comes.
    use(client, 1002001);
    EXPECT_THAT(client.takeAll<U16098>(), testing::IsEmpty());

    roles().setLevel(player, 30);
    const int64_t before = roles().get(player, "dmg");
    use(client, 1002001);
    EXPECT_EQ(client.take<U16098>().value, 1002001);
    // The new piece adds 120 and the one it replaces takes its 40 away; the old piece goes back
    // into the bag.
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
    roles().set(player, "assets_gold_bind", 0);
    use(client, 5000002);
    EXPECT_EQ(bag().count(player, 5000002), 1) << "it costs gold";
    client.send(P16020{copiesOf(client, 5000003).at(0).id, 2});
    EXPECT_EQ(bag().count(player, kStone), 5);
    use(client, 4030201, 12);
    // Ten of the twelve fragments make one whole item, and the two left over stay.
    EXPECT_EQ(bag().count(player, 4030201), 2);
    EXPECT_EQ(bag().count(player, 4030101), 1);

    use(client, 3400004);
    advance(601);
    // The cake used before the clock moved was accepted; this one has expired, so it is refused
    // and stays in the bag.
    use(client, 3400004);
    EXPECT_EQ(bag().count(player, 3400004), 1);
}

TEST_F(DevBag, WhatABossDropsIsShownAndReachesTheBag) {
    GameClient client = enter("甲");
    // Reports the kill directly, so no fight has to be played out.
    server().feature<FightFeature>().killed(client.session(), config::MonData.monster.at(10107));
    for (const U16099::Item& item : client.take<U16099>().items) {
        // At least, not exactly, as the bag may have held some of the item before the drop.
        EXPECT_GE(bag().count(client.session(), item.id), item.quantity) << item.id;
    }
}

}  // namespace
}  // namespace devserver
