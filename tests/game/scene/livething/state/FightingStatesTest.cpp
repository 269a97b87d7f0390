/*
 * Plays attacks, pushes and deaths frame by frame and reads the outcome from positions, states,
 * attached effects and sent messages. An attack runs on the caster and calls back when it is over.
 * The blow is a separate call on the target, doInjured, doFolat or doDie, and with a skill that
 * has a reaction it lands some frames later. Where a test edits a config row of the monster, it
 * does so before adding the monster.
 */
#include "data/cfg/EffectData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/SkillData.h"
#include "data/proto/proto_130.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/effect/Effect.h"
#include "game/fight/blood/BloodText.h"
#include "game/guide/GuideCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/ObjAttrEvent.h"
#include "support/Children.h"
#include "support/FakeAudio.h"
#include "support/InGame.h"

namespace game {
namespace {

using enum LtStateType;
using support::childrenOf;

class Fighting : public support::InGame {
protected:
    static constexpr int kSlash = 2;
    static constexpr int kDash = 3;
    static constexpr int kLunge = 7;

    // Counts just the effects attached to this figure's own layer.
    static size_t effectsOn(const Obj& figure) { return childrenOf<Effect>(figure.getLayer()).size(); }
    static size_t numbers() { return childrenOf<BloodText>(sceneCtl().getBloodLayer()).size(); }
    static config::MonsterRow& monsterRow() { return config::edit(config::MonData).monster[kMonster]; }
};

TEST_F(Fighting, AnAttackTurnsShowsSoundsAndCallsBackOnceItStands) {
    LivethingObj& monster = addMonster(kMonster, {140, 30});
    // Noting the state at each call checks two things at once: a single entry means one call, and
    // STAND means that the attack was already over.
    std::vector<LtStateType> calledIn;
    role().doAttack({kSlash, 1, monster, [&] { calledIn.push_back(role().getCurStateID()); }}, true);
    EXPECT_EQ(role().getDir(), AnimDir::RIGHT_UP);
    monster.doInjured({.skillId = kSlash, .attacker = role(), .needMove = true, .hitHp = 128, .hitType = 2});
    // The effect belongs to the fourth frame: none after three ticks, one after the next.
    tick(3);
    EXPECT_EQ(effectsOn(role()), 0u);
    tick();
    EXPECT_EQ(effectsOn(role()), 1u);
    EXPECT_EQ(sent<proto::P13011>().x, kStartPos.x);
    tick(9);
    shot("slash");
    EXPECT_THAT(audio().playedEffects.back(), testing::HasSubstr("skill2"));
    advance(6);
    EXPECT_THAT(calledIn, testing::ElementsAre(STAND));
}

TEST_F(Fighting, ADashStopsShortOfItsTargetAndIsLeftOutAtCloseRange) {
    monsterRow().volume = 2;
    // For a monster of volume 2, the expected gap is the skill's `dis` plus 80 pixels.
    const float keptOff = static_cast<float>(config::SkillData.move.at(kDash).dis + 80);
    LivethingObj& monster = addMonster(kMonster, {400, 0});
    // In the first round the role starts 400 away and dashes up to keptOff. In the second the
    // monster is already 30 nearer than that, so the role must attack from where it stands.
    for (const float distance : {keptOff, keptOff - 30}) {
        role().doAttack({kDash, 1, monster}, true);
        tick(9);
        if (distance == keptOff) shot("dash");
        runUntil([] { return role().isStand(); });
        EXPECT_EQ(role().getPixelPos(), monster.getPixelPos() - Vec2(distance, 0));
        // Brings the monster nearer without moving the role, which sets up the gap of keptOff - 30
        // for the next round.
        monster.setPixelPos(monster.getPixelPos() - Vec2{30, 0});
    }
}

TEST_F(Fighting, ALungeComesInFromBehindAndLeavesNoOffsetWhenCutShort) {
    role().setDir(AnimDir::LEFT_DOWN);
    role().doAttack({kLunge, 1}, true);
    tick(44);
    EXPECT_EQ(role().layout().x, 0);
    tick();
    // The figure faces left, so an offset of +450 puts it behind its own place. It appears in the
    // 45th frame, with none in the 44th.
    EXPECT_EQ(role().layout().x, 450);
    tick(6);
    shot("lunge");
    // Death interrupts the lunge while the offset is still in use, so the reset can't be left to
    // the normal end of the attack.
    role().doDie();
    EXPECT_EQ(role().layout().x, 0);
}

TEST_F(Fighting, AnAttackAlwaysEnds) {
    const std::pair<const char*, std::function<void(LivethingObj&, AttackParam&)>> troubles[] = {
        {"unknown skill", [](auto&, auto& attack) { attack.skillId = 404; }},
        {"no skill", [](auto&, auto& attack) { attack.skillId = 0; }},
        {"skill that others do not show", [](auto&, auto& attack) { attack.skillId = 1000; }},
        {"skill without art", [](auto&, auto& attack) { attack.skillId = 1; }},
        {"concealed", [](auto& caster, auto&) { caster.setConceal(true); }},
        {"target gone", [](auto&, auto& attack) { figures().removeObj(attack.target.get()); }},
    };
    for (const auto& [name, cause] : troubles) {
        // Each trouble gets a new caster, so that a concealed one doesn't affect the cases after
        // it.
        LivethingObj& caster = addPlayer();
        int calls = 0;
        AttackParam attack{kDash, 1, addMonster(kMonster), [&] { ++calls; }};
        // The trouble is in place before the attack starts; the removed target, for example, is
        // gone by the time doAttack sees it.
        cause(caster, attack);
        caster.doAttack(attack);
        advance(1.5);
        EXPECT_TRUE(caster.isStand()) << name;
        // Exactly one call is needed: with none, whoever waits for the attack would wait on, and
        // with two, its follow-up would run twice.
        EXPECT_EQ(calls, 1) << name;
    }
}

TEST_F(Fighting, OtherFiguresShareABudgetOfEffectsAndGiveItBack) {
    // Other players' effects must not be concealed here, or there would be nothing to count.
    ConcealCtrl::instance->conceal(ConcealType::OTHER_ROLE_EFF, false);
    config::edit(config::EffectData).group[7] = {.eff = {21}, .gtype = 2, .mtime = 10};
    LivethingObj& target = addMonster(kMonster);
    std::vector<LivethingObj*> casters;
    for (int i = 0; i < 9; ++i) casters.push_back(&addPlayer());

    // The second round repeats the first with the same casters. It reaches the same count only if
    // the effects of the first gave their share back when they ended.
    for (int round = 0; round < 2; ++round) {
        for (LivethingObj* caster : casters) caster->doAttack({.skillId = kLunge, .injuredList = {target}}, true);
        tick(4);
        // Nine casters hit the same target at once, but the budget lets through just this many
        // effects.
        EXPECT_EQ(effectsOn(target), LimitSkillEffVal / 3 + 1u);
        advance(0.5);
    }
}

TEST_F(Fighting, APushWaitsMovesTheMonsterAndShowsThePlayersBlow) {
    ConcealCtrl::instance->conceal(ConcealType::OTHER_ROLE_EFF, false);
    // The push is tried without a reported end point, where the place has to be computed, and with
    // one, which must be met exactly.
    for (const std::optional<Vec2> reported : {std::optional<Vec2>(), std::optional(kStartPos + Vec2{330, 40})}) {
        LivethingObj& monster = addMonster(kMonster, {200, 0});
        monster.doInjured({.skillId = kSlash, .attacker = role(), .needMove = true, .tarPos = reported, .hitHp = 50});
        tick(5);
        // After five ticks the push is still waiting, so the monster hasn't left its place.
        EXPECT_EQ(monster.getPixelPos(), kStartPos + Vec2(200, 0));
        tick(5);
        EXPECT_EQ(effectsOn(monster), 1u);
        EXPECT_EQ(numbers(), 1u);
        advance(2);
        EXPECT_TRUE(monster.isStand());
        // The monster is pushed to the right but goes on facing the attacker on its left.
        EXPECT_TRUE(util::facesLeft(monster.getDir()));
        // Without a reported place it slides 80 pixels away from the attacker, from 200 to 280;
        // with one it ends at (330, 40), off the straight line.
        EXPECT_EQ(monster.getPixelPos(), reported.value_or(kStartPos + Vec2{280, 0}));
    }
}

TEST_F(Fighting, AFigureThatDashedOrWasPushedIsDrawnByWhereItEnds) {
    // As after a walk, so that one that dashed or was pushed past an NPC is drawn in front of it or behind it by
    // where it stands.
    LivethingObj& monster = addMonster(kMonster, {400, -160});
    role().doAttack({kDash, 1, monster}, true);
    runUntil([] { return role().isStand(); });
    // The dash has led the role down towards y -160; this push takes the monster the other way,
    // from -160 up to 120.
    monster.doInjured({.skillId = kSlash, .attacker = role(), .needMove = true, .tarPos = kStartPos + Vec2{500, 120}});
    advance(2);
    for (const LivethingObj* figure : {static_cast<LivethingObj*>(&role()), &monster}) {
        // If y had not changed, the order from before the move would still be right and the next
        // check would prove nothing.
        ASSERT_NE(figure->getPixelPos().y, kStartPos.y) << "it has moved across rows";
        // The order falls as y rises, so the figure lower on the screen is in front: y 100 gives
        // MaxZ - 100, which beats MaxZ - 220 for y 220.
        EXPECT_EQ(figure->getLayer().getLocalZOrder(), MaxZ - static_cast<int>(figure->getPixelPos().y));
    }
}

TEST_F(Fighting, TheMonstersKindDecidesWhichBlowsMoveIt) {
    const struct {
        int etype;
        bool byHit, byFloat, byDeath;
    } cases[] = {{0, false, false, false}, {1, true, true, true}, {2, true, false, false}, {3, false, true, true}};
    for (const auto& [etype, byHit, byFloat, byDeath] : cases) {
        monsterRow().etype = etype;
        LivethingObj& monster = addMonster(kMonster);
        // Compares the place before the blow with the one a second later, which leaves time for
        // the delay and the slide.
        const auto moves = [&](auto blow) {
            const Vec2 before = monster.getPixelPos();
            blow();
            advance(1);
            return monster.getPixelPos() != before;
        };
        // The attacker is not in the scene.
        EXPECT_EQ(moves([&] { monster.doInjured({.skillId = kSlash, .needMove = true}); }), byHit) << etype;
        EXPECT_EQ(moves([&] { monster.doFolat({.skillId = kSlash, .needMove = true}); }), byFloat) << etype;
        // Death comes last because the same monster takes all three blows and has to be alive for
        // the first two.
        EXPECT_EQ(moves([&] { monster.doDie({.skillId = kSlash, .needMove = true}); }), byDeath) << etype;
        EXPECT_TRUE(monster.isDead());
    }
}

TEST_F(Fighting, AKillLandsAfterItsDelayAndSlides) {
    LivethingObj& monster = addMonster(kMonster, {-100, 0});
    monster.doDie({.skillId = kSlash, .attacker = role(), .needMove = true, .hitHp = 500});
    tick(5);
    // Until the blow lands, the monster is held at 1 HP, so it isn't dead before the hit is seen.
    EXPECT_EQ(monster.getHp(), 1);
    tick(12);
    shot("kill");
    EXPECT_TRUE(monster.isDead());
    EXPECT_EQ(numbers(), 1u);
    advance(0.3);
    // The slide covers 250 pixels, from -100 to -350, away from the role on the right.
    EXPECT_EQ(monster.getPixelPos(), kStartPos - Vec2(350, 0));
}

TEST_F(Fighting, AKillByASkillWithoutAReactionStillKills) {
    LivethingObj& monster = addMonster(kMonster);
    monster.doDie({.skillId = 404, .attacker = role(), .needMove = true});
    // No tick comes before this check: with no reaction to wait for, death is immediate.
    EXPECT_TRUE(monster.isDead());
}

TEST_F(Fighting, ASecondPushedDeathShowsNoHeal) {
    LivethingObj& monster = addMonster(kMonster, {-100, 0});
    sys::Scope listening;
    std::vector<int64_t> reported;
    listening.listen(ObjAttrEvent::HP_CHANGE, [&](ObjId, int64_t hp, Int64) { reported.push_back(hp); });
    // The second report reaches a monster that is already dead. Holding it at 1 HP again, as the
    // first kill does, would raise its HP from 0 and look like a heal.
    for (int report = 0; report < 2; ++report) {
        monster.doDie({.skillId = kSlash, .attacker = role(), .needMove = true, .hitHp = 500});
        advance(1);
        EXPECT_TRUE(monster.isDead());
    }
    EXPECT_THAT(reported, testing::Each(testing::Le(1)));
    // The single 1 comes from the first kill's wait for its blow; a second one would be the heal.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), 1), 1);
}

TEST_F(Fighting, ADemonstrationMonsterDiesOfTheFirstBlowAndRemovesItself) {
    // The monster removes itself, so it is held by a handle, which turns false then, where a
    // reference would be left dangling.
    const FigureHandle dummy = addMonster(kShowMonster);
    role().doAttack({kSlash, 1, dummy}, true);
    advance(3);
    EXPECT_FALSE(dummy);
    EXPECT_EQ(sent<proto::P13010>().move_type, MoveType::WALK);
    EXPECT_EQ(GuideCtrl::instance->takePreSkill(), 4) << "the blow took the tutorial's first staged skill";
}

}  // namespace
}  // namespace game
