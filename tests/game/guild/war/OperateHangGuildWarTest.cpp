/*
 * Runs the automatic battle on the guild war's map in its two kinds. NORMAL goes for the totem and
 * then for the nearest enemy base, fighting what it meets, while SPECIAL marches on a given base
 * and leaves other monsters alone. For a base the client sends P21212 and walks on when U21213
 * answers with the place.
 */
#include "data/proto/proto_140.h"
#include "data/proto/proto_212.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/operate/hang/HangScenario.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"

namespace game {
namespace {

using namespace proto;

constexpr int kHangGuildWar = 1250;

TEST_F(Hang, InTheGuildWarItTakesTheTotemFirstAndThenTheNearestBase) {
    enter(kHangGuildWar);
    receive(U21208{1, {{1, 1300, 1060}, {2, 1300, 60}, {3, 1300, 2060}, {4, 1300, 1060}}});
    queue().doHang({}, GuildWarHang{GuildWarHang::Type::NORMAL});
    runUntil([] { return standsAt({1300, 1060}); });
    EXPECT_FALSE(hasSent<P21212>());

    // With the totem held, a base is next. From (1300, 1060) bases 2 and 3 are both 1000 away, and
    // base 1, though right here, is the own one and is passed over.
    receive(U21204{kOwnGuild});
    advance(1);
    EXPECT_EQ(countSent<P21212>(), 1);
    EXPECT_EQ(sent<P21212>().type, 3) << "the later of two that are equally far";

    receive(U21213{3, 2700, 1060});
    advance(0.5);
    EXPECT_TRUE(role().isMove());
    addMonster(kMonster, {-100, 0});
    nextSent<P14000>();
}

TEST_F(Hang, AMarchOnAFallenBaseTurnsToTheNextAndFightsOnlyItsDefenders) {
    constexpr int kBossOfBase3 = 35600;
    cloneRow(kBossOfBase3, kBoss);
    enter(kHangGuildWar);
    receive(U21208{1, {{4, 2020, 1220}, {1, 700, 1140}, {3, 3300, 1140}}});
    addMonster(kMonster, {-100, 0});
    // The war's own automatic battle, begun on arrival, has the monster in hand: a march starts by letting it go.
    figures().cleanSelectTar();
    // Base 2 is not among the positions, so it has fallen and the march asks for base 3 instead.
    queue().doHang({}, GuildWarHang{GuildWarHang::Type::SPECIAL, 2});
    EXPECT_EQ(nextSent<P21212>().type, 3);
    EXPECT_TRUE(GuildWarCtrl::instance->isSpecialHang());

    receive(U21213{3, 3300, 1140});
    advance(1);
    // The plain monster is within reach but is no defender of base 3, so it is not attacked. The
    // boss added next is.
    EXPECT_FALSE(hasSent<P14000>());
    const Int64 boss = addMonster(kBossOfBase3, {150, 0}).getRid();
    EXPECT_EQ(nextSent<P14000>().targets.at(0).id, boss);
}

}  // namespace
}  // namespace game
