/*
 * Runs skill casts, cooldowns, shortcuts and server fight results in a running game whose server
 * is replaced by a test peer. What the controllers do travels outwards and is checked as messages
 * the peer has recorded. Result messages travel inwards and are checked by the hp and state of the
 * figures they name. The hits of a skill result wait in a queue that is worked off frame by frame,
 * so the number of ticks between delivery and check matters.
 */
#include "data/cfg/SkillData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_115.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_140.h"
#include "data/table/Table.h"
#include "game/fight/FightCtrl.h"
#include "game/fight/SkillEvent.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/livething/Aerobat.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/InGame.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;

class Casting : public support::InGame {
protected:
    static FightCtrl& fight() { return *FightCtrl::instance; }
    // The choice of the next skill depends on the one stored in the role. Each call overwrites
    // that value, so the rows of a table don't influence each other, but a pending preset survives
    // from call to call.
    static int skillAfter(int lastSkill) {
        role().setNextSkill(lastSkill);
        return fight().getNextSkillId();
    }

    /// Delivers the message and runs exactly the frame that handles it.
    void deliver(MessageRef message) {
        peer().receive(message);
        tick();
    }
    std::vector<LivethingObj*> addMonsters(int count) {
        std::vector<LivethingObj*> monsters;
        for (int i = 0; i < count; ++i) monsters.push_back(&addMonster(kMonster, {100 + 40 * i, 0}));
        return monsters;
    }
    // The hp is what each target has left after the hit, not the damage, which lets a test tell
    // from getHp whether a hit was played. A figure listed several times gets several hits.
    static U14001 hitAll(Int64 caster, const std::vector<LivethingObj*>& targets, uint32_t hp) {
        U14001 result{.id = caster, .skill_id = 2, .x = 3600, .y = 3820};
        for (const LivethingObj* target : targets) result.targets.push_back({.tid = target->getRid(), .hp = hp});
        return result;
    }
    static auto countWithHp(const std::vector<LivethingObj*>& figures, int64_t hp) {
        return std::ranges::count(figures, hp, &LivethingObj::getHp);
    }
};

TEST_F(Casting, TheGroupsTakeTurnsWithTheirLatestSkillFirst) {
    receive(U11500{{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9001, 1}}});
    // 2 and 6 lead to 3, 3 and 5 lead to 8, and 8 and 9001 lead to 6, so the rotation settles into
    // 3, 8, 6. Skills 1 and 20000 are in no group and fall back to 2.
    for (const auto& [last, next] : {std::pair{2, 3}, {3, 8}, {8, 6}, {6, 3}, {5, 8}, {9001, 6}, {1, 2}, {20000, 2}}) {
        EXPECT_EQ(skillAfter(last), next) << "after " << last;
    }

    // The preset is used once: it waits while the last skill is 1, replaces the 3 that would
    // follow 2, and is gone on the next call.
    fight().setPresetSkill(7);
    EXPECT_EQ(skillAfter(1), 2) << "a skill outside the groups leaves the preset pending";
    EXPECT_EQ(skillAfter(2), 7);
    EXPECT_EQ(skillAfter(2), 3);

    // This battle status overrides the rotation, whatever the last skill was.
    roleVo().battle_status = 32;
    EXPECT_EQ(skillAfter(2), 20001);
}

TEST_F(Casting, ASkillAtLevelZeroLeavesTheRotationAndRejoinsWhenLearnedAgain) {
    sys::Scope scope;
    int updates = 0;
    scope.listen(SkillEvent::SKILL_UPDATE, [&] { ++updates; });
    receive(U11502{3, 1});
    receive(U11502{3, 2});
    // Level zero keeps the entry but takes it out of the rotation. With no other skill learned,
    // the choice falls back to 2.
    receive(U11502{3, 0});
    EXPECT_EQ(skillAfter(2), 2);
    EXPECT_TRUE(fight().getSkillIsAct(3));
    EXPECT_EQ(fight().getSkillLev(3), 0);

    receive(U11502{3, 1});
    EXPECT_EQ(skillAfter(2), 3);
    // Learning again reuses the entry instead of adding a second one. All four level messages
    // raise the update event, the one with level zero included.
    EXPECT_EQ(fight().getSkillList().size(), 1u);
    EXPECT_EQ(updates, 4);

    // The full list replaces what was known. Skill 3 is now absent, which reports level 1, unlike
    // the level 0 of an entry that is present but set to zero. The one listed id belongs to no
    // group, so the choice is 2 again.
    receive(U11500{{{.id = 0xFFFFFFFF, .lev = 1, .cd = 0xFFFFFFFF}}});
    EXPECT_FALSE(fight().getSkillIsAct(3));
    EXPECT_EQ(fight().getSkillLev(3), 1);
    EXPECT_EQ(skillAfter(2), 2);
}

TEST_F(Casting, ACastIsSentOnceAndNotAgainUntilItHasCooled) {
    const auto monsters = addMonsters(2);
    // The position is fitted to the unsigned integers of the message: -30 becomes 0 and 3820.7
    // loses its fraction. Of the three useSkill calls this is the one that sends; the second meets
    // the cooldown and the third has an unusable id.
    fight().useSkill(2, monsters, {-30, 3820.7}, {3560, 3820});
    fight().useSkill(2, monsters, {});
    fight().useSkill(424242, monsters, {});
    fight().usePetSkill(1000, monsters, kStartPos);
    fight().usePetSkill(1000, monsters, kStartPos);
    // The pair is the remaining and the total time in milliseconds. The checks at 0.45 and 0.51
    // seconds lie on either side of the 500.
    EXPECT_EQ(fight().getCoolingTime(2), (CoolingTime{500, 500}));
    advance(0.45);

    EXPECT_EQ(countSent<P14000>(), 1);
    EXPECT_EQ(countSent<P14002>(), 1);
    const P14000 cast = sent<P14000>();
    EXPECT_THAT((std::array{cast.x, cast.y, cast.mx, cast.my}), ElementsAre(0, 3820, 3560, 3820));
    EXPECT_EQ(cast.targets.at(1).id, monsters[1]->getRid());
    EXPECT_TRUE(fight().inCooling(2));
    advance(0.06);
    EXPECT_FALSE(fight().inCooling(2));
}

TEST_F(Casting, CooldownsResumeInWholeSecondsAndAGroupCoolsTogether) {
    config::edit(config::SkillData).gcd[1] = {2000};
    const config::SkillRow quick{.id = 1, .cd = 500}, slow{.id = 2, .cd = 10'000};
    const config::SkillRow shared{.id = 3, .cd = 9000, .gcd = 1}, sibling{.id = 4, .gcd = 1};
    SkillCooldowns cooldowns;
    // The arguments are the milliseconds left and the current time in seconds. The rest is rounded
    // up to whole seconds but capped at the full cooldown: 2500 becomes 3000, while 300 would
    // become 1000 and stops at 500.
    cooldowns.resume(quick, 300, 100);
    cooldowns.resume(slow, 2500, 100);
    cooldowns.resume(shared, 9000, 100);
    EXPECT_EQ(cooldowns.getCoolingTime(quick, 100), (CoolingTime{500, 500}));
    EXPECT_EQ(cooldowns.getCoolingTime(slow, 100), (CoolingTime{3000, 10'000}));
    // For a skill in a group the total comes from the group's 2000, not from the row's own 9000.
    // The remaining time reads 0 here although inCooling still holds, so one can't stand in for
    // the other.
    EXPECT_EQ(cooldowns.getCoolingTime(shared, 100), (CoolingTime{0, 2000}));
    EXPECT_TRUE(cooldowns.inCooling(shared, 100));

    // A cast by any member restarts the group: 2000 ms from 101 ends at 103. This replaces the
    // nine seconds resumed earlier, which would have reached 109.
    cooldowns.begin(sibling, 101);
    EXPECT_TRUE(cooldowns.inCooling(shared, 102.9));
    EXPECT_FALSE(cooldowns.inCooling(shared, 103));
}

TEST_F(Casting, ShortcutsChangeOnlyWhenTheServerSaysSo) {
    receive(U11510{{{.pos = 1, .type = 5, .id = 7}, {.pos = 5, .type = 1, .id = 0}}});
    // Setting a shortcut sends a request and changes nothing locally, so position 5 still counts
    // as free until U11512 confirms it.
    fight().setShortcut(5, 1, 9001);
    settle();
    EXPECT_EQ(sent<P11511>().pos, 5);
    EXPECT_EQ(fight().getFreeTanlentShortcut(), 5);

    receive(U11512{{{.pos = 5, .type = 1, .id = 9001}}});
    EXPECT_EQ(fight().getFreeTanlentShortcut(), 0);
    // The result is the position that holds the id, not just a yes or no. U11512 changed position
    // 5 and left the 7 at position 1 alone, whereas the empty U11510 below clears the whole set.
    EXPECT_EQ(fight().isEqmShortcut(9001), 5);
    EXPECT_EQ(fight().getShortcutId(1, 5), 7);
    receive(U11510{});
    EXPECT_FALSE(fight().isEqmShortcut(7));
}

TEST_F(Casting, APlayersResultHitsTheFirstTargetAtOnceAndThenOneAFrame) {
    const Role& caster = addPlayer();
    const auto monsters = addMonsters(4);
    peer().receive(hitAll(caster.getRid(), monsters, 400));
    runUntil([&] { return caster.isAttack(); });
    // This is 1 or 2, depending on whether the queue also ran in the frame that brought the
    // message. From 1 the count goes to 2 and then 4; from 2 it goes to 3 and then 4, with one
    // tick to spare.
    const auto atFirst = countWithHp(monsters, 400);
    EXPECT_EQ(monsters[0]->getHp(), 400);
    ASSERT_LE(atFirst, 2) << "the frame that brings the message may also play the first that waits";
    tick();
    EXPECT_EQ(countWithHp(monsters, 400), atFirst + 1);
    tick(2);
    EXPECT_EQ(countWithHp(monsters, 400), 4);
    EXPECT_EQ(caster.getAttackTarget(), monsters[0]);
}

TEST_F(Casting, EachOutcomeHasItsReactionAndAKilledMonsterSlides) {
    const auto monsters = addMonsters(4);
    U14001 result = hitAll(kRoleId, monsters, 400);
    result.targets[1].tmove = U14001::Move::KnockBack;
    result.targets[2].tmove = U14001::Move::KnockUp;
    result.targets[3].hp = 0;
    for (U14001::Target& target : result.targets) std::tie(target.tx, target.ty) = std::pair(3800u, 3820u);
    deliver(result);
    // The delivering frame plays the first hit, and three more frames play the remaining three.
    tick(3);

    using enum LtStateType;
    std::vector<LtStateType> states;
    for (const LivethingObj* monster : monsters) states.push_back(monster->getCurStateID());
    EXPECT_THAT(states, ElementsAre(STAND, INJURED, FLOAT, DIE));
    EXPECT_FALSE(role().isAttack()) << "the player's figure plays its own casts";
    advance(0.8);
    // The last monster started at an offset of 100 + 3 * 40 = 220, so a greater x shows that it
    // was pushed away while dying.
    EXPECT_GT(monsters[3]->getLayerPixelPos().x, kStartPos.x + 220);
}

TEST_F(Casting, AResultWithoutACasterStillHitsAndOneWithoutASkillRowIsDropped) {
    const auto monsters = addMonsters(2);
    receive(hitAll({0, 5}, monsters, 400));
    EXPECT_EQ(countWithHp(monsters, 400), 2);
    receive(hitAll({5, 5}, monsters, 300));
    EXPECT_EQ(countWithHp(monsters, 300), 2);

    U14001 unknown = hitAll(kRoleId, monsters, 0);
    // The hp of 0 would kill both monsters if the message were applied, so an unchanged 300 proves
    // that it was dropped whole.
    unknown.skill_id = 0xFFFFFFFF;
    receive(unknown);
    EXPECT_EQ(countWithHp(monsters, 300), 2);
}

TEST_F(Casting, WaitingHitsOutliveTheirCasterTheirTargetsAndTheScene) {
    const auto monsters = addMonsters(5);
    const Int64 caster = addMonster(kMonster, {-100, 0}).getRid();
    peer().receive(hitAll(caster, monsters, 400));
    // Both figures disappear while hits are still waiting. The fifth monster is hit after the
    // removed one, so its hp shows that the queue passes over a missing target instead of stopping
    // there.
    peer().receive(U13026{caster});
    peer().receive(U13026{monsters[3]->getRid()});
    tick(7);
    EXPECT_EQ(monsters[4]->getHp(), 400);

    // Each of these hits would set the player's hp to 1. If any survived the scene change, it
    // would overwrite the full hp set afterwards.
    deliver(hitAll({}, std::vector<LivethingObj*>(500, &role()), 1));
    changeScene(1002);
    setAttr("hp", kRoleHp);
    EXPECT_EQ(role().getHp(), kRoleHp);
}

TEST_F(Casting, AFloodOfHitsDoesNotFallEverFurtherBehind) {
    const auto monsters = addMonsters(2);
    peer().receive(hitAll({}, std::vector(2000, monsters[0]), 400));
    // The first monster has 400 after its first hit, so the count of 2 hinges on this one. At one
    // hit a frame it would wait for about 2000 frames, hence a long queue has to drain faster.
    peer().receive(hitAll({}, {monsters[1]}, 400));
    advance(6);
    EXPECT_EQ(countWithHp(monsters, 400), 2);
}

TEST_F(Casting, TheLeapRisesAndLandsAndATalentIsCastByTheAerobat) {
    const auto monsters = addMonsters(2);
    OperateCtl::instance->doAttack(8);
    runUntil([&] { return hasSent<P14000>(); });
    EXPECT_EQ(sent<P14000>().targets.size(), 2u);
    tick(20);
    EXPECT_GT(role().getOffY(), 50);
    shot("leap");
    tick(24);
    EXPECT_TRUE(role().isAttack()) << "the animation must last until the figure is down";
    runUntil([] { return role().isStand(); }, 2);

    setAttr("skin_fabao", 6001);
    // The aerobat doesn't exist until the skin attribute has been applied, so the pointer is
    // tested before it is used.
    runUntil([] { return role().aerobat && role().aerobat->canDoAttack(); });
    for (uint32_t talent = 9001; talent <= 9005; ++talent) {
        peer().clearSent();
        engine::checkedCast<Aerobat>(*role().aerobat).useTanlentSkill(static_cast<int>(talent));
        tick();
        EXPECT_EQ(sent<P14000>().targets.size(), 2u);
        // Each round has its own hp, from 399 for talent 9001 down to 395 for 9005, so a round
        // can't pass on the hits of the one before.
        U14001 result = hitAll(kRoleId, monsters, 9400 - talent);
        result.skill_id = talent;
        deliver(result);
        EXPECT_TRUE(role().aerobat->isAttack());
        EXPECT_FALSE(role().isAttack());
        tick(16);
        shot("talent");
        runUntil([] { return role().aerobat->isStand(); });
        EXPECT_EQ(countWithHp(monsters, 9400 - talent), 2);
    }
}

TEST_F(Casting, AMonsterStrikesEvenWhenItsTargetIsUnknown) {
    const LivethingObj& monster = addMonster(kMonster);
    receive(U14001{.id = monster.getRid(), .skill_id = 2, .targets = {{.tid = {8, 8}}}});
    EXPECT_TRUE(monster.isAttack());
}

TEST_F(Casting, RobotsAndWarCarsHaveAttacksOfTheirOwn) {
    const auto monsters = addMonsters(1);
    const LivethingObj& robot = addMonster(kRobot, {-100, 0});
    receive(hitAll(robot.getRid(), monsters, 400));
    advance(0.2);
    EXPECT_TRUE(robot.isAttack());

    for (const auto& [status, skill] : {std::pair{16, 20000u}, {32, 20001u}}) {
        setAttr("battle_status", status);
        peer().clearSent();
        OperateCtl::instance->doKillMonster();
        runUntil([&] { return hasSent<P14000>(); });
        EXPECT_EQ(sent<P14000>().skill_id, skill);
        // Without ending the order and waiting for the role to stand, the first attack would run
        // on into the second status.
        OperateCtl::instance->clearOperate();
        runUntil([] { return role().isStand(); });
    }
}

TEST_F(Casting, APetsResultAppliesToAllItsTargetsAtOnce) {
    PlayerInfo info = playerInfo();
    info.skin_pet = 5001;
    const Role& owner = addPlayer(info);
    runUntil([&] { return owner.pet && owner.pet->isInScene(); });
    const auto monsters = addMonsters(3);
    U14003 result{.id = {8, 8}, .skill_id = 1000};
    result.targets = {{{8, 8}}, {monsters[0]->getRid(), 400}, {monsters[1]->getRid(), 400}, {monsters[2]->getRid(), 0}};
    receive(result);
    // A pet result whose owner is unknown is dropped whole, unlike a skill result without a
    // caster, which still hits.
    EXPECT_EQ(countWithHp(monsters, 400), 0);

    result.id = owner.getRid();
    deliver(result);
    // One frame is enough because pet hits don't go through the queue. The unknown first target is
    // skipped and doesn't hold up the others.
    EXPECT_EQ(countWithHp(monsters, 400), 2);
    EXPECT_TRUE(monsters[2]->isDead());
    EXPECT_TRUE(owner.pet->isAttack());
}

TEST_F(Casting, TheServerIsAskedToMountOnlyWhenThatChangesSomething) {
    using enum RideMode;
    struct Case {
        int steed;
        RideMode mode;
        int asked;  // -1 for nothing
        int after;
    };
    const auto check = [&](const Case& test) {
        roleVo().status_steed = test.steed;
        peer().clearSent();
        fight().rideHorse(test.mode, true);
        tick();
        EXPECT_EQ(hasSent<P11009>() ? sent<P11009>().status : -1, test.asked) << test.steed;
        EXPECT_EQ(roleVo().status_steed, test.after);
    };
    // Mounting and dismounting send a request and leave the local status as it was. The two
    // chassis modes do the reverse: they switch between 1 and 2 locally and send nothing. Mounting
    // when already at 1 or 2 does neither.
    for (const Case& test : {Case{0, MOUNT, 1, 0},
                             {0, DISMOUNT, -1, 0},
                             {1, MOUNT, -1, 1},
                             {2, MOUNT, -1, 2},
                             {2, DISMOUNT, 0, 2},
                             {1, MOUNT_TO_CHASSIS, -1, 2},
                             {2, CHASSIS_TO_MOUNT, -1, 1}}) {
        check(test);
    }
    roleVo().status_steed = 0;
    // In this scene mounting is refused locally, though from status 0 it would otherwise send a
    // request.
    changeScene(1250);
    check({0, MOUNT, -1, 0});
}

}  // namespace
}  // namespace game
