/*
 * Drives automatic battle on maps with goals of their own, by feeding server replies to the game
 * and checking which requests it sends back. Each test enters a map, starts `doHang` and then
 * alternates `receive` with waiting, so what is expected depends on the order of the replies.
 * Where a test needs a special monster or waiting place, it edits the shared configuration tables
 * before the hang begins.
 */
#include "data/cfg/MonData.h"
#include "data/cfg/TowerData.h"
#include "data/proto/proto_135.h"
#include "data/proto/proto_140.h"
#include "data/proto/proto_205.h"
#include "data/proto/proto_209.h"
#include "data/proto/proto_212.h"
#include "data/proto/proto_324.h"
#include "data/table/Table.h"
#include "game/guild/war/GuildWarCtrl.h"
#include "game/operate/OperateScenario.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"

namespace game {
namespace {

using namespace proto;

constexpr int kDungeon = 1103;
constexpr int kTower = 1114;
constexpr int kGuildBattle = 1200;
constexpr int kGuildWar = 1250;
constexpr Int64 kOwnGuild{7, 1};
constexpr Int64 kOtherGuild{7, 2};

class Hang : public Operating {
protected:
    // The guild id is set before the map change, so it is already there on arrival. Clearing the
    // sent messages afterwards keeps requests made during entry out of the tests' counts.
    void enter(int mapId, std::optional<Vec2> pos = {}) {
        setAttr("guild_id", kOwnGuild);
        changeScene(mapId, pos);
        peer().clearSent();
    }
    /// Gives the monster table a row that is like an existing one.
    static void cloneRow(int baseId, int like) {
        // The row is copied by value and only its id changes, so the original stays as it was.
        // `like` has to be in the table already; a row stored under `baseId` is overwritten.
        config::MonsterRow row = config::MonData.monster.at(like);
        row.id = baseId;
        config::edit(config::MonData).monster[baseId] = row;
    }
    template <class P>
    P nextSent() {
        // Without this, a message of the same type sent earlier would end the wait at once.
        // Messages of other types are dropped as well, so later counts start from here.
        peer().clearSent();
        runUntil([&] { return hasSent<P>(); });
        return sent<P>();
    }
};

TEST_F(Hang, AnEmptyDungeonAsksOnceWhereToGoAndBreaksOffForAMonster) {
    enter(kDungeon);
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
    // This request comes on arrival, which the position check right after it confirms.
    nextSent<P13512>();
    EXPECT_TRUE(standsAt({1800, 1140}));
    // An answer naming the place the role already occupies must not set it walking. Each of ten
    // frames is checked, because a single look at the end could miss a short step.
    peer().receive(U13513{1800, 1140});
    for (int frame = 0; frame < 10; ++frame, tick()) EXPECT_TRUE(role().isStand());
}

TEST_F(Hang, OnTheTowersTopItGathersThePrizeOnTheWayBackAndFightsFirst) {
    constexpr int kPrize = 31004;
    const Vec2 hangPos{1500, 780};
    cloneRow(kPrize, kGatherable);
    // The layers are indexed from zero, so index 8 belongs to cell 9 in the reply below.
    config::edit(config::TowerData).layer_cfg.at(8).way_finding_pos = {1500, 780};
    enter(kTower);
    receive(U20503{.cell = 9, .cell_max = 9});
    // `addMonster` takes an offset from the role, so subtracting the role's position puts the
    // prize exactly on `hangPos`.
    const Int64 prize = addMonster(kPrize, hangPos - role().getPixelPos()).getRid();
    const Int64 enemy = addMonster(kMonster, {-100, 0}).getRid();
    queue().doHang();
    nextSent<P14000>();

    receive(U13026{enemy});
    EXPECT_EQ(nextSent<P13000>().id, prize);
    EXPECT_LE(role().getPixelPos().distance(hangPos), 120);

    // Half a second after being made to stand, the role is not gathering yet; within three more
    // seconds it must take it up again by itself.
    role().doStand();
    advance(0.5);
    EXPECT_FALSE(role().isGather());
    runUntil([] { return role().isGather(); }, 3);
}

// Each tower's own record says whether its top is reached.
TEST_F(Hang, InTheCrossTowerOnlyItsOwnTopLetsItGather) {
    constexpr int kPrize = 31004;
    constexpr int kCrossTower = 1115;
    cloneRow(kPrize, kGatherable);
    enter(kCrossTower);
    const Vec2 hangPos = role().getPixelPos() + Vec2{60, 0};
    config::edit(config::CrossTowerData).layer_cfg.at(0).way_finding_pos = {int(hangPos.x), int(hangPos.y)};
    config::edit(config::CrossTowerData).layer_cfg.at(8).way_finding_pos = {int(hangPos.x), int(hangPos.y)};
    // The two records disagree on purpose: the other tower's says cell 9 of 9, this tower's says
    // cell 1. Three seconds without a gather request show that the first one does not count here.
    receive(U20503{.cell = 9, .cell_max = 9});
    receive(U32403{.cell = 1, .cell_max = 1});
    const Int64 prize = addMonster(kPrize, {60, 0}).getRid();
    queue().doHang();
    advance(3);
    EXPECT_FALSE(hasSent<P13000>());

    receive(U32403{.cell = 9, .cell_max = 9});
    runUntil([this] { return hasSent<P13000>(); }, 3);
    EXPECT_EQ(sent<P13000>().id, prize);
}

TEST_F(Hang, InTheGuildBattleItAsksForTheBossWalksThereAndFights) {
    enter(kGuildBattle);
    queue().doHang();
    advance(1);
    // No boss has been announced yet, so there is nothing to ask the way to.
    EXPECT_FALSE(hasSent<P20917>());

    receive(U20905{.base_id = kBoss});
    advance(4);
    EXPECT_EQ(countSent<P20917>(), 1);
    EXPECT_EQ(sent<P20917>().type, 1);

    const Vec2 lair{1500, 1100};
    addMonster(kBoss, lair - role().getPixelPos());
    receive(U20918{1500, 1100});
    nextSent<P14000>();
    EXPECT_LE(role().getPixelPos().distance(lair), 300);
}

TEST_F(Hang, InTheGuildBattleItPicksUpAFreeFlagCarriesItAndHuntsWhoeverTakesIt) {
    enter(kGuildBattle);
    const Int64 flag = addMonster(kGatherable, {500, -40}).getRid();
    // Flag 2 is already with a member of the own guild. Flag 3 names no carrier but a `mon_id`, so
    // it is the one to fetch.
    receive(U20916{{{.flag = 2, .rid = {9, 8}, .gid = kOwnGuild}, {.flag = 3, .mon_id = flag, .x = 1200, .y = 1100}}});
    queue().doHang();
    EXPECT_EQ(nextSent<P13000>().id, flag);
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
    receive(U20916{{{.flag = 2, .rid = {9, 7}, .gid = kOtherGuild}}});
    // 2.5 seconds fall short of the three-second wait, and the 0.6 that follow make 3.1, just past
    // it. The two requests counted are those for flags 3 and 4.
    advance(2.5);
    EXPECT_EQ(countSent<P20917>(), 2) << "the goal is chosen again only after three seconds without a reply";
    advance(0.6);
    EXPECT_EQ(sent<P20917>().type, 2);
}

TEST_F(Hang, InAMonsterAreaOfTheGuildBattleItStaysWithTheMonsters) {
    // The starting place makes the difference here: the boss is announced as in the boss test, yet
    // no request for it goes out.
    enter(kGuildBattle, Vec2{2020, 1220});
    receive(U20905{.base_id = kBoss});
    queue().doHang();
    advance(1);
    EXPECT_FALSE(hasSent<P20917>());
    addMonster(kMonster, {100, 0});
    nextSent<P14000>();
}

TEST_F(Hang, InTheGuildWarItTakesTheTotemFirstAndThenTheNearestBase) {
    enter(kGuildWar);
    receive(U21208{1, {{1, 1300, 1060}, {2, 1300, 60}, {3, 1300, 2060}, {4, 1300, 1060}}});
    queue().doHang({}, GuildWarHang{GuildWarHang::Type::NORMAL});
    runUntil([] { return standsAt({1300, 1060}); });
    EXPECT_FALSE(hasSent<P21212>());

    receive(U21204{kOwnGuild});
    advance(1);
    EXPECT_EQ(countSent<P21212>(), 1);
    // Seen from (1300, 1060), entries 2 and 3 are both 1000 away, at heights 60 and 2060, and the
    // tie goes to 3.
    EXPECT_EQ(sent<P21212>().type, 3) << "the later of two that are equally far";

    // The base is 1400 away, so the role is still on its way when the monster appears, and a
    // `NORMAL` hang stops to fight it.
    receive(U21213{3, 2700, 1060});
    advance(0.5);
    EXPECT_TRUE(role().isMove());
    addMonster(kMonster, {-100, 0});
    nextSent<P14000>();
}

TEST_F(Hang, AMarchOnAFallenBaseTurnsToTheNextAndFightsOnlyItsDefenders) {
    constexpr int kBossOfBase3 = 35600;
    cloneRow(kBossOfBase3, kBoss);
    enter(kGuildWar);
    // Base 2, the target of the march, is not in this list, which is why the request below names
    // base 3.
    receive(U21208{1, {{4, 2020, 1220}, {1, 700, 1140}, {3, 3300, 1140}}});
    addMonster(kMonster, {-100, 0});
    // The war's own automatic battle, begun on arrival, has the monster in hand: a march starts by letting it go.
    figures().cleanSelectTar();
    queue().doHang({}, GuildWarHang{GuildWarHang::Type::SPECIAL, 2});
    EXPECT_EQ(nextSent<P21212>().type, 3);
    EXPECT_TRUE(GuildWarCtrl::instance->isSpecialHang());

    receive(U21213{3, 3300, 1140});
    advance(1);
    // The plain monster is still about, but a march leaves it alone; only the boss cloned for base
    // 3 draws an attack.
    EXPECT_FALSE(hasSent<P14000>());
    const Int64 boss = addMonster(kBossOfBase3, {150, 0}).getRid();
    EXPECT_EQ(nextSent<P14000>().targets.at(0).id, boss);
}

}  // namespace
}  // namespace game
