/*
 * Follows automatic battle on the guild battle's map as messages arrive, checking which target it
 * asks about, where it walks and when it gathers or attacks.
 */
#include "data/proto/proto_130.h"
#include "data/proto/proto_140.h"
#include "data/proto/proto_209.h"
#include "game/operate/hang/HangScenario.h"
#include "game/scene/livething/MainRole.h"

namespace game {
namespace {

using namespace proto;

constexpr int kHangGuildBattle = 1200;

TEST_F(Hang, InTheGuildBattleItAsksForTheBossWalksThereAndFights) {
    enter(kHangGuildBattle);
    queue().doHang();
    advance(1);
    // No boss and no flags have been told yet, so there is no goal to ask about.
    EXPECT_FALSE(hasSent<P20917>());

    receive(U20905{.base_id = kBoss});
    advance(4);
    EXPECT_EQ(countSent<P20917>(), 1);
    EXPECT_EQ(sent<P20917>().type, 1);

    const Vec2 lair{1500, 1100};
    // The monster is placed by an offset from the role, so the difference puts it exactly on the
    // lair.
    addMonster(kBoss, lair - role().getPixelPos());
    receive(U20918{1500, 1100});
    nextSent<P14000>();
    EXPECT_LE(role().getPixelPos().distance(lair), 300);
}

TEST_F(Hang, InTheGuildBattleItPicksUpAFreeFlagCarriesItAndHuntsWhoeverTakesIt) {
    enter(kHangGuildBattle);
    const Int64 flag = addMonster(kGatherable, {500, -40}).getRid();
    receive(U20916{{{.flag = 2, .rid = {9, 8}, .gid = kOwnGuild}, {.flag = 3, .mon_id = flag, .x = 1200, .y = 1100}}});
    queue().doHang();
    EXPECT_EQ(nextSent<P13000>().id, flag);
    // A free flag close by is gathered directly, without asking for a position first.
    EXPECT_FALSE(hasSent<P20917>());

    receive(U20916{{{.flag = 3, .rid = kRoleId, .gid = kOwnGuild}}});
    EXPECT_EQ(sent<P20917>().type, 3);
    role().doStand();
    receive(U20918{700, 1140});
    runUntil([] { return standsAt({700, 1140}); });
    advance(1);
    EXPECT_EQ(countSent<P20917>(), 1);

    receive(U20916{{{.flag = 4, .rid = {9, 9}, .gid = kOtherGuild}}});
    EXPECT_EQ(sent<P20917>().type, 4);
    // The new list arrives while the request for flag 4 is still unanswered, so the goal stays.
    // After 2.5 seconds nothing has changed; 0.6 more makes 3.1 and passes the limit.
    receive(U20916{{{.flag = 2, .rid = {9, 7}, .gid = kOtherGuild}}});
    advance(2.5);
    EXPECT_EQ(countSent<P20917>(), 2) << "the goal is chosen again only after three seconds without a reply";
    advance(0.6);
    EXPECT_EQ(sent<P20917>().type, 2);
}

TEST_F(Hang, InAMonsterAreaOfTheGuildBattleItStaysWithTheMonsters) {
    enter(kHangGuildBattle, Vec2{2020, 1220});
    // The boss is known, but the role stands among the monsters, which takes precedence over
    // asking for him.
    receive(U20905{.base_id = kBoss});
    queue().doHang();
    advance(1);
    EXPECT_FALSE(hasSent<P20917>());
    addMonster(kMonster, {100, 0});
    nextSent<P14000>();
}

}  // namespace
}  // namespace game
