/*
 * Runs automatic battle on the tower's top layer with an enemy beside the role and a prize at the
 * layer's way-finding place, and expects the fight before the gathering.
 */
#include "data/cfg/TowerData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_140.h"
#include "data/proto/proto_205.h"
#include "game/operate/hang/HangScenario.h"
#include "game/scene/livething/MainRole.h"

namespace game {
namespace {

using namespace proto;

constexpr int kHangTower = 1114;

TEST_F(Hang, OnTheTowersTopItGathersThePrizeOnTheWayBackAndFightsFirst) {
    constexpr int kPrize = 31004;
    const Vec2 hangPos{1500, 780};
    cloneRow(kPrize, kGatherable);
    // Rows count from 0, so this is layer 9, the one the record below puts the role on.
    config::edit(config::TowerData).layer_cfg.at(8).way_finding_pos = {1500, 780};
    enter(kHangTower);
    receive(U20503{.cell = 9, .cell_max = 9});
    // addMonster takes an offset from the role, hence the subtraction.
    const Int64 prize = addMonster(kPrize, hangPos - role().getPixelPos()).getRid();
    const Int64 enemy = addMonster(kMonster, {-100, 0}).getRid();
    queue().doHang();
    nextSent<P14000>();

    receive(U13026{enemy});
    EXPECT_EQ(nextSent<P13000>().id, prize);
    EXPECT_LE(role().getPixelPos().distance(hangPos), 120);

    role().doStand();
    advance(0.5);
    EXPECT_FALSE(role().isGather());
    runUntil([] { return role().isGather(); }, 3);
}

}  // namespace
}  // namespace game
