/*
 * Drives the forge's other pages through their requests: raising a piece's tier and colour,
 * setting, raising and removing gems, and refining. A test fills the bag with a counted number of
 * materials, sends requests and compares the replies with the worn sword's attributes and with
 * what the bag still holds. The counts are chosen so that the materials run out at a known
 * request, and the requests after that must go unanswered. The steps within a test build on each
 * other, so their order matters.
 */
#include <gmock/gmock.h>

#include "data/cfg/BagConst.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr int kStone = 3010003;     // raises tiers and colours, and refines
constexpr int kRedAgate = 3020101;  // stage 1, for the first socket; three make one of stage 2
constexpr int kBlueSapphire = 3020201;
constexpr uint8_t kSword = 1;  // the starter kit's bamboo sword, tier 1

class ForgePages : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }

    static const ItemEntry& sword(Session& player) {
        const auto& worn = player.state<Belongings>().worn[0];
        return *std::ranges::find(worn, kSword, &ItemEntry::pos);
    }
    static int64_t exattrOf(const ItemEntry& piece, int type) {
        const auto attr = std::ranges::find(piece.exattr, type, &ItemAttr::type);
        return attr == piece.exattr.end() ? 0 : int64_t{attr->value};
    }
    // Gem requests name one copy in the bag by its own id and not by the item's base id. The first
    // pile that matches is taken, and 0 stands for none.
    static uint32_t copyOf(Session& player, int baseId) {
        for (const ItemEntry& copy : player.state<Belongings>().bag) {
            if (copy.base_id == static_cast<uint32_t>(baseId)) return copy.id;
        }
        return 0;
    }
};

TEST_F(ForgePages, TierAndColourRaisesChargeTheirCostAndRefuseWhatTheBagCannotPay) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // Fifteen stones pay for one colour raise and one tier raise together, as the count of 0 after
    // both shows.
    bag().give(player, {{kStone, 0, 15}});

    // The colour goes first, so that the tier raise, which changes the base id of the piece, can
    // be seen to leave the colour at 4.
    client.send(P16104{kSword});
    EXPECT_EQ(client.take<U16105>().pos, kSword);
    EXPECT_EQ(exattrOf(sword(player), config::EXATTR_UPGRADE_LEV), 4);
    client.send(P16102{kSword});
    EXPECT_EQ(client.take<U16103>().pos, kSword);
    EXPECT_EQ(sword(player).base_id, 1002001u);
    EXPECT_EQ(exattrOf(sword(player), config::EXATTR_UPGRADE_LEV), 4);  // the raise keeps the colour
    EXPECT_EQ(bag().count(player, kStone), 0);

    // With no stone left both raises are refused, and the base id shows that a refused tier raise
    // leaves the piece as it was.
    client.send(P16102{kSword});
    client.send(P16104{kSword});
    client.send(P16102{11});  // no such slot
    EXPECT_TRUE(client.takeAll<U16103>().empty());
    EXPECT_TRUE(client.takeAll<U16105>().empty());
    EXPECT_EQ(sword(player).base_id, 1002001u);
}

TEST_F(ForgePages, GemsGoIntoOpenSocketsOfTheirTypeAndRiseWithTheWorthOfTheBagsLowerGems) {
    GameClient client = enter("甲");
    Session& player = client.session();
    bag().give(player, {{kRedAgate, 0, 3}, {kBlueSapphire, 0, 1}});

    // Both refusals use the same sapphire: a refused gem stays in the bag, so copyOf finds it
    // again for the second request.
    client.send(P16110{kSword, 2, copyOf(player, kBlueSapphire)});  // the second socket opens at tier 2
    client.send(P16110{kSword, 1, copyOf(player, kBlueSapphire)});  // not a gem of the first socket
    EXPECT_TRUE(client.takeAll<U16111>().empty());

    // One of the three agates moves from the bag into the socket, which leaves the two that the
    // raise below uses up.
    client.send(P16110{kSword, 1, copyOf(player, kRedAgate)});
    client.take<U16111>();
    EXPECT_EQ(exattrOf(sword(player), config::EXATTR_STONE_POS_1), kRedAgate);
    EXPECT_EQ(bag().count(player, kRedAgate), 2);

    // Two more of stage 1 are worth what one of stage 1 needs to become stage 2.
    client.send(P16114{kSword, 1});
    client.take<U16115>();
    // A stage is a step of 1000 in the id: 3020101 becomes 3021101. The raise took both agates
    // from the bag, so the next one has nothing to pay with and stays unanswered.
    EXPECT_EQ(exattrOf(sword(player), config::EXATTR_STONE_POS_1), kRedAgate + 1000);
    EXPECT_EQ(bag().count(player, kRedAgate), 0);
    client.send(P16114{kSword, 1});
    EXPECT_TRUE(client.takeAll<U16115>().empty());

    // Taking the gem out empties the socket to 0 and gives back one gem of stage 2, not the three
    // of stage 1 that went into it. A second request finds the socket empty and gets no reply.
    client.send(P16112{kSword, 1});
    client.take<U16113>();
    EXPECT_EQ(exattrOf(sword(player), config::EXATTR_STONE_POS_1), 0);
    EXPECT_EQ(bag().count(player, kRedAgate + 1000), 1);
    client.send(P16112{kSword, 1});
    EXPECT_TRUE(client.takeAll<U16113>().empty());
}

TEST_F(ForgePages, RefiningFillsTheKindsUpToTheirCapsOneItemAtATime) {
    constexpr int kRefiners[] = {3010011, 3010012, 3010013};  // attack, defence, life
    GameClient client = enter("甲");
    Session& player = client.session();
    // Sixteen refiners for fifteen places: 5 + 5 + 5 are used, and the sixth of the first kind has
    // to remain.
    bag().give(player, {{kRefiners[0], 0, 6}, {kRefiners[1], 0, 5}, {kRefiners[2], 0, 5}});
    // One request uses one item, whichever kind it is, so sixteen requests bring fifteen replies
    // and the last is refused with a refiner still in the bag.
    for (int i = 0; i < 16; ++i) client.send(P16116{kSword});
    EXPECT_EQ(client.takeAll<U16117>().size(), 15u);  // five of each kind at tier 1
    // The three refined attributes have consecutive types, so adding the kind to the first reaches
    // each of them.
    for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(exattrOf(sword(player), config::EXATTR_JL_POS_1 + kind), 5);
    EXPECT_EQ(bag().count(player, kRefiners[0]), 1);
}

}  // namespace
}  // namespace devserver
