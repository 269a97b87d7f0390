#include <gmock/gmock.h>

#include "data/cfg/BagConst.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/bag/WornPieces.h"
#include "devserver/world/RoleFeature.h"
#include "tools/devserver/WorldTest.h"

namespace devserver {
namespace {

using namespace proto;

constexpr uint8_t kSword = 1;  // the starter kit's bamboo sword
constexpr int kStrikeRune = 7010101;
constexpr int kWolfRune = 7010201;      // the same kind, for the same slot
constexpr int kTortoiseRune = 7020101;  // the first slot's kind of the second piece
constexpr int kHornRune = 7110101;      // the sword's second slot, open from the second step

class RuneInlay : public WorldTest {
protected:
    BagFeature& bag() { return server().feature<BagFeature>(); }
    RoleFeature& roles() { return server().feature<RoleFeature>(); }

    void setLevel(Session& player, int64_t level) {
        roles().add(player, "role_lev", level - roles().get(player, "role_lev"));
    }
    static const ItemEntry* copyOf(Session& player, int baseId) {
        for (const ItemEntry& copy : player.state<Belongings>().bag) {
            if (copy.base_id == static_cast<uint32_t>(baseId)) return &copy;
        }
        return nullptr;
    }
};

TEST_F(RuneInlay, ARuneGoesIntoAnOpenSlotOfItsKindAndTheOneItReplacesComesBackWithItsRoll) {
    GameClient client = enter("甲");
    Session& player = client.session();
    // The first rune is bound, as made runes are: it must come out of the slot bound, with its level and rolls.
    bag().give(player, {{kStrikeRune, 1, 1}, {kWolfRune, 0, 1}, {kTortoiseRune, 0, 1}, {kHornRune, 0, 1}});
    const ItemEntry strike = *copyOf(player, kStrikeRune);

    setLevel(player, 100);
    client.send(P16118{kSword, 1, strike.id});  // the first slot opens at the first step, from 101
    setLevel(player, 140);
    client.send(P16118{kSword, 1, copyOf(player, kTortoiseRune)->id});  // not the slot's kind
    client.send(P16118{kSword, 2, copyOf(player, kHornRune)->id});      // its slot opens at the second step
    client.send(P16118{kSword, 4, strike.id});                          // no such slot
    client.send(P16118{11, 1, strike.id});                              // no such piece
    client.send(P16118{kSword, 1, 99999});                              // no such copy
    EXPECT_TRUE(client.takeAll<U16119>().empty());

    client.send(P16118{kSword, 1, strike.id});
    EXPECT_EQ(client.take<U16119>().pos, kSword);
    ItemEntry* sword = findWorn(player, kSword);
    EXPECT_EQ(exattrOf(*sword, config::EXATTR_FW_ID_1), kStrikeRune);
    EXPECT_EQ(exattrOf(*sword, config::EXATTR_FW_POS_1), strike.exattr.at(0).value);
    EXPECT_EQ(copyOf(player, kStrikeRune), nullptr);

    client.send(P16118{kSword, 1, copyOf(player, kWolfRune)->id});
    client.take<U16119>();
    EXPECT_EQ(exattrOf(*findWorn(player, kSword), config::EXATTR_FW_ID_1), kWolfRune);
    const ItemEntry* back = copyOf(player, kStrikeRune);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back->id, strike.id);
    EXPECT_EQ(back->bind, 1);
    EXPECT_EQ(back->lev, strike.lev);
    ASSERT_EQ(back->exattr.size(), strike.exattr.size());
    for (size_t i = 0; i < strike.exattr.size(); ++i) {
        EXPECT_EQ(back->exattr[i].target, strike.exattr[i].target);
        EXPECT_EQ(back->exattr[i].value, strike.exattr[i].value);
        EXPECT_EQ(back->exattr[i].desc, strike.exattr[i].desc);
    }
}

}  // namespace
}  // namespace devserver
