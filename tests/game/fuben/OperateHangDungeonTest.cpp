/*
 * Checks a role left to hang in a dungeon without monsters: it asks once for a place, walks there,
 * attacks a monster that turns up on the way, and asks again once that is gone.
 */
#include "data/proto/proto_135.h"
#include "data/proto/proto_140.h"
#include "game/operate/hang/HangScenario.h"

namespace game {
namespace {

using namespace proto;

constexpr int kHangDungeon = 1103;

TEST_F(Hang, AnEmptyDungeonAsksOnceWhereToGoAndBreaksOffForAMonster) {
    enter(kHangDungeon);
    queue().doHang();
    advance(2);
    EXPECT_EQ(countSent<P13512>(), 1);

    receive(U13513{1800, 1140});
    advance(1);
    EXPECT_TRUE(role().isMove());
    const Int64 monster = addMonster(kMonster, {-100, 0}).getRid();
    EXPECT_EQ(nextSent<P14000>().targets.at(0).id, monster);

    receive(U13026{monster});
    nextSent<P13512>();
    receive(U13513{1800, 1140});
    nextSent<P13512>();
    EXPECT_TRUE(standsAt({1800, 1140}));
    // The place given is where the role already stands, so it must not start walking.
    peer().receive(U13513{1800, 1140});
    for (int frame = 0; frame < 10; ++frame, tick()) EXPECT_TRUE(role().isStand());
}

}  // namespace
}  // namespace game
