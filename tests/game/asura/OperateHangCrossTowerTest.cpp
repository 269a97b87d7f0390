/*
 * Runs automatic play on map 1115 beside a prize and checks that gathering starts when U32403
 * reports cell 9 of 9, not when U20503 does.
 */
#include "data/cfg/TowerData.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_205.h"
#include "data/proto/proto_324.h"
#include "game/operate/hang/HangScenario.h"
#include "game/scene/livething/MainRole.h"

namespace game {
namespace {

using namespace proto;

// Each tower's own record says whether its top is reached.
TEST_F(Hang, InTheCrossTowerOnlyItsOwnTopLetsItGather) {
    constexpr int kPrize = 31004;
    constexpr int kCrossTower = 1115;
    cloneRow(kPrize, kGatherable);
    enter(kCrossTower);
    const Vec2 hangPos = role().getPixelPos() + Vec2{60, 0};
    // Cells 1 and 9 both lead to the prize's own spot, 60 to the right of the role, so the
    // distance is the same before and after the record changes.
    config::edit(config::CrossTowerData).layer_cfg.at(0).way_finding_pos = {int(hangPos.x), int(hangPos.y)};
    config::edit(config::CrossTowerData).layer_cfg.at(8).way_finding_pos = {int(hangPos.x), int(hangPos.y)};
    receive(U20503{.cell = 9, .cell_max = 9});
    receive(U32403{.cell = 1, .cell_max = 1});
    const Int64 prize = addMonster(kPrize, {60, 0}).getRid();
    queue().doHang();
    advance(3);
    EXPECT_FALSE(hasSent<P13000>());

    // Nothing but this record changes; the prize has been there throughout.
    receive(U32403{.cell = 9, .cell_max = 9});
    runUntil([this] { return hasSent<P13000>(); }, 3);
    EXPECT_EQ(sent<P13000>().id, prize);
}

}  // namespace
}  // namespace game
