/*
 * Tests forging on the sword that a new role wears: strengthening it, and setting runes in its
 * slots. Requests go in through the client, while the checks read the worn piece, the bag and the
 * copper from the server's own state. The strength level, a slot's rune and the rune's roll are
 * all entries in the piece's `exattr` list, told apart by their type. A refused request shows as
 * the lack of an answer.
 */
#include <gmock/gmock.h>

#include "WorldTest.h"
#include "data/cfg/BagConst.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint8_t kSword = 1;  // the starter kit's bamboo sword, tier 1
constexpr int kStrikeRune = 7010101;
constexpr int kWolfRune = 7010201;      // the same kind, for the same slot
constexpr int kTortoiseRune = 7020101;  // the second slot's kind, open from the first step

class Forge : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    RoleFeature& roles() { return server().feature<RoleFeature>(); }

    // Gives a reference into the live list, so that a change made through it is what the server
    // sees at the next request. The role must be wearing the sword.
    static ItemEntry& sword(Session& player) {
        auto& worn = player.state<Belongings>().worn[0];
        return *std::ranges::find(worn, kSword, &ItemEntry::pos);
    }
    // A missing entry reads as 0, so a piece that was never strengthened has level 0.
    static int64_t exattrOf(const ItemEntry& piece, int type) {
        const auto attr = std::ranges::find(piece.exattr, type, &ItemAttr::type);
        return attr == piece.exattr.end() ? 0 : int64_t{attr->value};
    }
    // The old entry has to go first: `exattrOf` takes the first of a type, so a second one at the
    // end would never be read.
    static void setStrength(ItemEntry& piece, int level) {
        std::erase_if(piece.exattr, [](const ItemAttr& attr) { return attr.type == config::EXATTR_STRENGTH_LEV; });
        piece.exattr.push_back({config::EXATTR_STRENGTH_LEV, 0, proto::fit(level), ""});
    }
    // The first copy of that kind in the bag, or null when there is none, which the rune test uses
    // to see that a rune has left the bag.
    static const ItemEntry* copyOf(Session& player, int baseId) {
        for (const ItemEntry& copy : player.state<Belongings>().bag) {
            if (copy.base_id == static_cast<uint32_t>(baseId)) return &copy;
        }
        return nullptr;
    }
};

TEST_F(Forge, StrengtheningChargesCopperAndStopsAtTheTierAndTheTop) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // Adding the difference leaves exactly 59999 whatever the role began with. That is one short
    // of the price: with one more copper the same request succeeds and leaves 0.
    roles().add(player, "assets_copper", 59999 - roles().get(player, "assets_copper"));
    client.send(P16100{kSword});
    EXPECT_TRUE(client.takeAll<U16101>().empty());

    roles().add(player, "assets_copper", 1);
    client.send(P16100{kSword});
    EXPECT_EQ(client.take<U16101>().code, 1);  // the first levels never fail
    EXPECT_EQ(exattrOf(sword(player), config::EXATTR_STRENGTH_LEV), 1);
    EXPECT_EQ(roles().get(player, "assets_copper"), 0);

    // The seventh level wants the second tier; the tenth is the last.
    roles().add(player, "assets_copper", 1'000'000);
    for (const int level : {6, 10}) {
        setStrength(sword(player), level);
        client.send(P16100{kSword});
    }
    client.send(P16100{11});
    // Covers all three requests since the million was added: none is answered, and none costs
    // copper.
    EXPECT_TRUE(client.takeAll<U16101>().empty());
    EXPECT_EQ(roles().get(player, "assets_copper"), 1'000'000);
}

TEST_F(Forge, ARuneGoesIntoAnOpenSlotOfItsKindAndTheOneItReplacesComesBackWithItsRoll) {
    GameClient client = enter("甲");
    Session& player = client.session();
    bag().give(player, {{kStrikeRune, 0, 1}, {kWolfRune, 0, 1}, {kTortoiseRune, 0, 1}});
    // Kept by value, because the entry in the bag is gone once the rune is set, and its id and
    // roll are compared later.
    const ItemEntry strike = *copyOf(player, kStrikeRune);

    client.send(P16118{kSword, 1, copyOf(player, kTortoiseRune)->id});  // not the first slot's kind
    client.send(P16118{kSword, 2, copyOf(player, kTortoiseRune)->id});  // its slot opens at the first step
    client.send(P16118{kSword, 1, 99999});                              // no such copy
    EXPECT_TRUE(client.takeAll<U16119>().empty());

    client.send(P16118{kSword, 1, strike.id});
    EXPECT_EQ(client.take<U16119>().pos, kSword);
    EXPECT_EQ(exattrOf(sword(player), config::EXATTR_FW_ID_1), kStrikeRune);
    EXPECT_EQ(exattrOf(sword(player), config::EXATTR_FW_POS_1), strike.exattr.at(0).value);
    EXPECT_EQ(copyOf(player, kStrikeRune), nullptr);

    client.send(P16118{kSword, 1, copyOf(player, kWolfRune)->id});
    client.take<U16119>();
    EXPECT_EQ(exattrOf(sword(player), config::EXATTR_FW_ID_1), kWolfRune);
    const ItemEntry* back = copyOf(player, kStrikeRune);
    ASSERT_NE(back, nullptr);
    // The rune comes back with the target and value it went in with, not with a new roll.
    EXPECT_EQ(back->exattr.at(0).target, strike.exattr.at(0).target);
    EXPECT_EQ(back->exattr.at(0).value, strike.exattr.at(0).value);
}

}  // namespace
}  // namespace devserver
