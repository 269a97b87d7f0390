/*
 * Plays the strengthening request P16100 as a client and checks its price and its limits. Replies
 * are read from the client's inbox, while the level itself is read straight from the worn piece in
 * the session's state. Copper is set to known balances before the requests, so that a missing
 * U16101 has one possible cause at a time.
 */
#include <gmock/gmock.h>

#include "data/cfg/BagConst.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint8_t kSword = 1;  // the starter kit's bamboo sword, tier 1

class Forge : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    RoleFeature& roles() { return server().feature<RoleFeature>(); }

    // The result of the find is dereferenced as it is, so the fixture relies on a piece worn at
    // this position in the first worn list.
    static ItemEntry& sword(Session& player) {
        auto& worn = player.state<Belongings>().worn[0];
        return *std::ranges::find(worn, kSword, &ItemEntry::pos);
    }
    static int64_t exattrOf(const ItemEntry& piece, int type) {
        const auto attr = std::ranges::find(piece.exattr, type, &ItemAttr::type);
        return attr == piece.exattr.end() ? 0 : int64_t{attr->value};
    }
    // The old entry goes before the new one comes: exattrOf reads the first match, so a second
    // entry of the type would be hidden behind it.
    static void setStrength(ItemEntry& piece, int level) {
        std::erase_if(piece.exattr, [](const ItemAttr& attr) { return attr.type == config::EXATTR_STRENGTH_LEV; });
        piece.exattr.push_back({config::EXATTR_STRENGTH_LEV, 0, proto::fit(level), ""});
    }
};

TEST_F(Forge, StrengtheningChargesCopperAndStopsAtTheTierAndTheTop) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // Adding the difference leaves exactly 59999 whatever the new role started with. The first
    // level costs 60000, so this is one short, and the single copper added below makes the request
    // succeed and leaves 0.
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
    // Nothing is worn at position 11. This refusal and the two above are checked together: no
    // reply at all, and a million copper untouched.
    client.send(P16100{11});
    EXPECT_TRUE(client.takeAll<U16101>().empty());
    EXPECT_EQ(roles().get(player, "assets_copper"), 1'000'000);
}

}  // namespace
}  // namespace devserver
