/*
 * Tests the behaviour that figures share: facing, position, enmity, death, and the states for
 * walking, jumping, sitting together and changing scene. The tests start an action on the role, a
 * player or a monster, run a set number of ticks and then compare state, position and height. Much
 * of it concerns interruption: a figure removed or killed in the middle of an action must give
 * back what it took. For the role that includes the scene lock, which leaving and entering hold
 * while it is in the air.
 */
#include "data/cfg/MapData.h"
#include "data/proto/proto_130.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/ObjAttrEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "support/FakeAudio.h"
#include "support/InGame.h"
#include "sys/PoolManager.h"

namespace game {
namespace {

using enum AnimDir;
using enum LtStateType;
using Figures = support::InGame;
using FigureStates = support::InGame;

TEST_F(Figures, AVectorTurnsOnlyTheHalvesThatItHas) {
    LivethingObj& figure = addMonster(kMonster);
    // The sign of x picks left or right and the sign of y picks down or up, while a zero keeps
    // that half: LEFT_DOWN along (7, 0) changes only its side.
    const std::tuple<AnimDir, Vec2, AnimDir> turns[] = {{LEFT_DOWN, {7, 0}, RIGHT_DOWN},
                                                        {RIGHT_DOWN, {0, 4}, RIGHT_UP},
                                                        {RIGHT_UP, {-1, -1}, LEFT_DOWN},
                                                        {LEFT_UP, {0, 0}, LEFT_UP}};
    for (const auto& [before, vector, after] : turns) {
        figure.setDir(before);
        figure.faceAlong(vector);
        EXPECT_EQ(figure.getDir(), after);
    }
}

TEST_F(Figures, PositionsRoundDownAndTheDepthFollows) {
    LivethingObj& figure = addMonster(kMonster);
    // The data gets the rounded 40 and 80, which is cell (1, 2) at 40 pixels a cell, while the
    // node keeps the fraction so that it moves smoothly.
    figure.setPixelPos({40.7, 80.2});
    EXPECT_EQ(figure.getVo().x, 40);
    EXPECT_EQ(figure.getGridPos(), (GridPos{1, 2}));
    EXPECT_EQ(figure.getLayer().getPosition(), Vec2(40.7, 80.2));
    // The draw order is not refreshed by setPixelPos itself, so some ticks have to pass.
    tick(16);
    EXPECT_EQ(figure.getLayer().getLocalZOrder(), MaxZ - 80);

    figure.setPixelPos({-0.5, 1e30}, Obj::NodeMove::Keep);
    // Rounding goes down, not towards zero, so -0.5 becomes -1, and a value too large for an int
    // is capped. With Keep the node stays where it was.
    EXPECT_EQ(figure.getPixelPos(), Vec2(-1, Attributes::kMaxInt));
    EXPECT_EQ(figure.getLayerPixelPos(), Vec2(40, 80));
}

TEST_F(Figures, OneThatEndsInItsOwnCallbackLeavesNothingBehind) {
    auto& sheets = *sys::CSpriteManager::instance;
    // Both counts are taken before the monster exists, so that everything it acquires has to be
    // returned.
    const size_t requests = sheets.getRequestCount();
    const size_t freeBars = sys::PoolManager::instance->hpBarPool.getFreeNum();
    const engine::Handle<LivethingObj> figure = addMonster(kMonster);
    figures().setSelectTar(figure.get());
    figure->addBubble("再见");
    figure->playStiff(200);
    figure->doMove({.target = figure->getPixelPos() + Vec2{50, 0}, .callback = [&] {
                        // The figure is still usable after its removal, as the callback runs
                        // inside its own move; the handle empties later. The calls that follow
                        // must not make it acquire anything new.
                        figures().removeObj(figure.get());
                        figure->doStand(true);
                        figure->playStateAnim({.stateId = DIE});
                        EXPECT_TRUE(figure->isDead());
                    }});

    runUntil([&] { return !figure; });
    advance(5);
    EXPECT_EQ(sheets.getRequestCount(), requests);
    EXPECT_EQ(sys::PoolManager::instance->hpBarPool.getFreeNum(), freeBars);
}

TEST_F(Figures, TheDeadRefuseToActUntilHealed) {
    LivethingObj& figure = addMonster(kMonster);
    sys::Scope listening;
    std::vector<int64_t> reported;
    listening.listen(ObjAttrEvent::HP_CHANGE, [&](ObjId, int64_t hp, Int64) { reported.push_back(hp); });

    figure.setHp(0);
    figure.doMove({.target = kStartPos});
    figure.doAttack({.skillId = 2});
    EXPECT_FALSE(figure.doIdle());
    EXPECT_FALSE(figure.canBeAttack());
    // The refused move and attack have left no trace: the figure still stands.
    EXPECT_EQ(figure.getCurStateID(), STAND);

    // Health above 0 is enough to bring it back; no separate call is needed.
    figure.setHp(5);
    figure.doMove({.target = kStartPos});
    EXPECT_EQ(figure.getCurStateID(), MOVE);
    EXPECT_THAT(reported, testing::ElementsAre(0, 5));
}

TEST_F(Figures, EnmityFollowsThePkModeAndWhatSpares) {
    using enum PKModelType;
    constexpr Int64 kGuild{5, 5};
    // The server number sits above the low 6 bits of the id's upper half, so this id belongs to
    // the next server.
    constexpr Int64 kForeigner{(kServerId + 1) << 6, 9};
    struct Case {
        const char* what;
        PKModelType mode;
        // Runs on the live data of both sides; the same change is applied once to the player and
        // once to the monster.
        std::function<void(ObjVo& theirs, ObjVo& mine)> arrange;
        bool isPlayerEnemy;
        bool isMonsterEnemy;
    };
    // With nothing arranged, TEAM and GANG leave both figures hostile, so two figures without a
    // team or guild do not count as allies. A shared team spares monsters too, but not across
    // servers, and a shared guild spares players under GANG and nobody under KILL_ALL. Flag 16 on
    // the role protects players but not monsters.
    const Case cases[] = {
        {"peace", PEACE, [](ObjVo&, ObjVo&) {}, false, true},
        {"all", KILL_ALL, [&](ObjVo& a, ObjVo& b) { a.guild_id = b.guild_id = kGuild; }, true, true},
        {"no team", TEAM, [](ObjVo&, ObjVo&) {}, true, true},
        {"team", TEAM, [](ObjVo& a, ObjVo& b) { a.team_id = b.team_id = 3, a.id = kRoleId; }, false, false},
        {"foreign team", TEAM, [&](ObjVo& a, ObjVo& b) { a.team_id = b.team_id = 3, a.id = kForeigner; }, true, true},
        {"no guild", GANG, [](ObjVo&, ObjVo&) {}, true, true},
        {"guild", GANG, [&](ObjVo& a, ObjVo& b) { a.guild_id = b.guild_id = kGuild; }, false, true},
        {"immune", KILL_ALL, [](ObjVo& a, ObjVo&) { a.atked = 0; }, false, false},
        {"one side", KILL_ALL, [](ObjVo& a, ObjVo& b) { a.union_ = b.union_ = 2; }, false, false},
        {"flags", KILL_ALL, [](ObjVo& a, ObjVo& b) { a.battle_status = 1, b.battle_status = 8; }, false, false},
        {"car", KILL_ALL, [](ObjVo&, ObjVo& b) { b.battle_status = 16; }, false, true},
    };

    LivethingObj& player = addPlayer();
    LivethingObj& monster = addMonster(kMonster);
    const auto isEnemyIn = [](const Case& test, LivethingObj& figure) {
        ObjVo& mine = roleVo();
        // Copies of both sides, put back after the question is asked, so no case inherits the last
        // one's flags.
        const ObjVo before[] = {figure.getVo(), mine};
        mine.pk_mod = static_cast<int>(test.mode);
        test.arrange(figure.getVo(), mine);
        const bool isEnemy = figure.isEnemy();
        figure.getVo() = before[0];
        mine = before[1];
        return isEnemy;
    };
    for (const Case& test : cases) {
        EXPECT_EQ(isEnemyIn(test, player), test.isPlayerEnemy) << test.what;
        EXPECT_EQ(isEnemyIn(test, monster), test.isMonsterEnemy) << test.what;
    }
}

TEST_F(Figures, ASafeCellSparesPlayersWithoutAGuildFlag) {
    const Vec2 safe = MapCtl::instance->curMapInfo()->revive;
    // The test means nothing unless the revival point lies in a safe cell, so it stops here if the
    // map data says otherwise.
    ASSERT_TRUE(MapCtl::instance->isInSafeArea(GridPos::ofPixel(safe)));
    roleVo().pk_mod = static_cast<int>(PKModelType::KILL_ALL);
    LivethingObj& player = addPlayer(safe - kStartPos);
    EXPECT_FALSE(player.isEnemy());
    // With this status the same player in the same cell is an enemy again. The monster below needs
    // no flag, as the cell spares players only.
    player.getVo().battle_status = 3;
    EXPECT_TRUE(player.isEnemy());
    EXPECT_TRUE(addMonster(kMonster, safe - kStartPos).isEnemy());
}

TEST_F(Figures, APlainJumpLeadsToASecondButNoThird) {
    const Vec2 far = kStartPos + Vec2{400, 0};
    LivethingObj& player = addPlayer();
    for (const LtStateType expected : {JUMP_UP, JUMP_UP2, JUMP_UP2}) {
        player.doJump(far);
        EXPECT_EQ(player.getCurStateID(), expected);
    }

    player.doStand();
    player.doJump(far, JumpAction::MultiHop);
    player.doJump(far);
    // After a MultiHop jump a plain one is not taken as the second jump, and a queued path point
    // is not followed in the air either.
    EXPECT_EQ(player.getCurStateID(), JUMP_UP);
    player.getMovePath() = {{.gpos = kStartPos}};
    EXPECT_FALSE(player.checkNextMove());
}

TEST_F(FigureStates, AWalkTakesFixedStepsWithItsSoundAndEndsOnTheTarget) {
    int arrivals = 0;
    // The way is 100 pixels long, as 60, 80 and 100 form a right triangle.
    const Vec2 target = kStartPos + Vec2{-60, 80};
    role().doMove({.target = target, .callback = [&] { ++arrivals; }, .forceSpeed = 500});
    EXPECT_EQ(role().getDir(), LEFT_UP);
    EXPECT_EQ(audio().loopingEffects.size(), 1);

    tick(9);
    // Some 99 pixels along, the offset is (-59.4, 79.2), which rounds down to (-60, 79). The last
    // tick then lands on the target exactly instead of passing it.
    EXPECT_EQ(role().getPixelPos(), kStartPos + Vec2(-60, 79));
    EXPECT_EQ(arrivals, 0);
    tick();
    EXPECT_EQ(role().getPixelPos(), target);
    EXPECT_EQ(role().getCurStateID(), STAND);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(audio().loopingEffects, testing::IsEmpty());

    role().doMove({.target = target - Vec2{5, 5}, .autoStop = false});
    tick();
    // A target about 7 pixels off is not walked to at all: the role keeps its place and stands,
    // even with autoStop off.
    EXPECT_EQ(role().getPixelPos(), target);
    EXPECT_EQ(role().getCurStateID(), STAND);
}

TEST_F(FigureStates, AWalkAtSpeedZeroIsRefusedAndNotReported) {
    const Vec2 target = kStartPos + Vec2{120, 0};
    const int speed = std::exchange(roleVo().speed, 0);
    OperateCtl::instance->doFindWay(target);
    advance(0.5);
    EXPECT_FALSE(role().isMove());
    // A walk that does not start must not be announced to the server either.
    EXPECT_FALSE(hasSent<proto::P13010>() || hasSent<proto::P13011>());

    roleVo().speed = speed;
    OperateCtl::instance->doFindWay(target);
    // The same request works once the speed is back, so the refusal has left nothing blocked.
    runUntil([&] { return role().getGridPos() == GridPos::ofPixel(target); });
}

TEST_F(FigureStates, DyingWhileTheServerHasNotAnsweredALeaveAlsoLandsAndUnlocks) {
    role().doLeave({.mapId = 1002, .diffMap = true});
    // Waits for the moment when the request is out and the scene is locked. No answer follows, so
    // the death packet itself has to release the lock.
    runUntil([&] { return hasSent<proto::P12024>(); });
    ASSERT_TRUE(sceneCtl().isLock());

    receive(proto::U13029{kRoleId});
    EXPECT_EQ(role().getOffY(), 0);
    EXPECT_FALSE(sceneCtl().isLock());
    receive(proto::U13031{kRoleId, 3500, 3820, 40});
    EXPECT_TRUE(role().canDoMove());
}

TEST_F(FigureStates, AnArrivalSkipsOneQueuedPointEvenWhileConcealed) {
    LivethingObj& figure = addMonster(kMonster);
    const Vec2 start = figure.getPixelPos();
    figure.setConceal(true);
    figure.doMove({.target = start + Vec2{80, 0}});
    // The first queued point would lead off in y. On reaching (80, 0) the walk drops it and goes
    // on to the second.
    figure.getMovePath() = {{.gpos = start + Vec2{80, 400}}, {.gpos = start + Vec2{160, 0}}};
    runUntil([&] {
        // Checked on every pass of the wait, so a detour shows up even if the figure ends in the
        // right place.
        EXPECT_EQ(figure.getPixelPos().y, start.y);
        return figure.isStand();
    });
    EXPECT_EQ(figure.getPixelPos(), start + Vec2(160, 0));
}

TEST_F(FigureStates, PartnersSitFaceToFaceBobInStepAndGoBack) {
    LivethingObj& other = addPlayer();
    const Vec2 otherStart = other.getPixelPos();
    roleVo().sit_id = other.getRid();
    role().changeState(DOUBLE);
    // The role sits down 20 ticks ahead of its partner, yet both must later be at the same height.
    tick(20);
    other.getVo().sit_id = kRoleId;
    other.changeState(DOUBLE);
    other.setDir(LEFT_UP);
    tick(31);

    // The two sit 80 apart around the start and face each other; the LEFT_UP given to the partner
    // beforehand does not last.
    EXPECT_EQ(role().getPixelPos(), kStartPos + Vec2(40, 0));
    EXPECT_EQ(other.getPixelPos(), kStartPos - Vec2(40, 0));
    EXPECT_EQ(role().getDir(), LEFT_DOWN);
    EXPECT_EQ(other.getDir(), RIGHT_DOWN);
    EXPECT_FLOAT_EQ(role().getOffY(), 10.2f);
    EXPECT_EQ(other.getOffY(), role().getOffY());
    shot("cultivating");

    other.doStand();
    // Getting up undoes the shift and the bobbing.
    EXPECT_EQ(other.getPixelPos(), otherStart);
    EXPECT_EQ(other.getOffY(), 0);
}

TEST_F(FigureStates, LeavingAsksAtTheTopAndTheDropUnlocksOnLanding) {
    role().doLeave({.mapId = 1002, .pos = {700, 900}, .diffMap = true});
    // After 41 ticks the role is still rising. The request goes out once, at the top, and the role
    // stays up there unable to move.
    tick(41);
    EXPECT_FALSE(hasSent<proto::P12024>());
    tick(10);
    EXPECT_EQ(countSent<proto::P12024>(), 1);
    EXPECT_EQ(role().getOffY(), 492);
    EXPECT_FALSE(role().canDoMove());

    role().doEnter();
    tick(41);
    // Still 20 above the ground and still locked; the next tick lands and unlocks together.
    EXPECT_EQ(role().getOffY(), 20);
    EXPECT_TRUE(sceneCtl().isLock());
    tick();
    EXPECT_EQ(role().getOffY(), 0);
    EXPECT_FALSE(sceneCtl().isLock());
    EXPECT_TRUE(role().canDoMove());
}

TEST_F(FigureStates, DyingOnTheWayUpOrDownLeavesTheRoleOnTheGroundAndTheSceneUnlocked) {
    const std::function<void()> transits[] = {[] { role().doLeave({.mapId = 1002, .diffMap = true}); },
                                              [] { role().doEnter(); }};
    // Death can come as an action or through health reaching 0, and both have to clean up alike.
    const std::function<void()> deaths[] = {[] { role().doDie(); }, [] { role().setHp(0); }};
    for (const auto& transit : transits) {
        for (const auto& die : deaths) {
            transit();
            // Midway in either direction: the request would go out after more than 41 ticks, and
            // landing takes 42.
            tick(20);
            die();
            advance(2);
            EXPECT_EQ(role().getOffY(), 0);
            EXPECT_FALSE(sceneCtl().isLock());
            // The rise was cut short, so the request must not go out later either.
            EXPECT_FALSE(hasSent<proto::P12024>());

            // Heals the role and puts it on its feet, so the next combination starts from a living
            // one.
            role().setHp(kRoleHp);
            role().doStand();
            EXPECT_TRUE(role().canDoMove());
        }
    }
}

}  // namespace
}  // namespace game
