/*
 * Sends the buff messages for the player's role and for another player, then checks the stored
 * records by owner and the effects in the scene. Adding brings effects and a record, an update
 * changes the record, and a removal takes both away.
 */
#include "data/proto/proto_130.h"
#include "game/buff/BuffCtrl.h"
#include "game/effect/Effect.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"

namespace game {
namespace {

using namespace proto;

constexpr uint32_t kMight = 3;  // plays two effects

// Counts the node itself and everything below it, so take a count beforehand and compare the
// difference.
int effectsBelow(const engine::Node& node) {
    int count = dynamic_cast<const Effect*>(&node) ? 1 : 0;
    for (const auto& child : node.getChildren()) count += effectsBelow(*child);
    return count;
}

struct Buffs : support::InGame {
    static BuffCtrl& buffs() { return *BuffCtrl::instance; }
};

TEST_F(Buffs, EffectsLastUntilTheRemovalAndDoubleWhenAddedTwice) {
    advance(3);
    const int before = effectsBelow(scene());
    receive(U10401{.base_id = kMight, .lev = 2, .end_time = 1});
    receive(U10401{.base_id = kMight, .lev = 2, .end_time = 1});
    receive(U10402{.base_id = kMight, .end_time = 9});
    advance(20);
    // Two adds of two effects each make four; the update adds none. The record is still a single
    // one, and one removal clears all four.
    EXPECT_EQ(effectsBelow(scene()), before + 4);
    ASSERT_EQ(buffs().getTarBuffList(roleVo().id).size(), 1u);
    EXPECT_EQ(buffs().getBuffData(kMight, roleVo().id)->lev, 2);
    EXPECT_EQ(buffs().getBuffData(kMight, roleVo().id)->end_time, 9u);

    receive(U10403{.base_id = kMight});
    EXPECT_EQ(effectsBelow(scene()), before);
    EXPECT_TRUE(buffs().getBuffList().empty());
}

TEST_F(Buffs, EachOwnerHasItsOwnAndAListForgetsThemAll) {
    const Int64 other = addPlayer().getVo().id;
    receive(U13040{.effect_id = other, .base_id = kMight, .lev = 1});
    receive(U13040{.effect_id = roleVo().id, .base_id = kMight, .lev = 1});
    receive(U10401{.base_id = 777, .lev = 1});
    receive(U10402{.base_id = 778});
    EXPECT_EQ(buffs().getTarBuffList(other).at(0).base_id, kMight);
    EXPECT_EQ(buffs().getBuffList().size(), 2u);

    receive(U13022{other});
    receive(U13042{.effect_id = other, .base_id = kMight});
    // An empty list replaces what the role held, so both its remaining buffs go.
    receive(U10400{});
    EXPECT_TRUE(buffs().getBuffList().empty());
}

}  // namespace
}  // namespace game
