/*
 * Checks how the role's order queue fights: single skills, killing in turn, automatic battle and a
 * scripted fight. Orders go in through queue() or a tap, frames are run, and the outcome is read
 * from the recorded P14000 casts and the role's state. Monsters are added and removed by the test
 * itself, which also reports deaths as the server would, with U14001, except in the scripted
 * fight.
 */
#include "data/cfg/SkillData.h"
#include "data/proto/proto_115.h"
#include "data/proto/proto_140.h"
#include "data/table/Table.h"
#include "game/fight/FightCtrl.h"
#include "game/guide/GuideEvent.h"
#include "game/main/MainView.h"
#include "game/operate/OperateScenario.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "sys/Time.h"

namespace game {
namespace {

using namespace proto;
using testing::AnyOf;
using testing::ElementsAre;

class Attacking : public Operating {
protected:
    // Forgets earlier casts, runs until at least count new ones are recorded and returns their
    // skills in the order sent. A later sent<P14000>() therefore looks only at casts made since
    // this call.
    std::vector<uint32_t> nextCasts(int count) {
        peer().clearSent();
        runUntil([&] { return countSent<P14000>() >= count; });
        std::vector<uint32_t> skills;
        for (const P14000& cast : peer().allSent<P14000>()) skills.push_back(cast.skill_id);
        return skills;
    }
    void kill(const LivethingObj& monster) {
        receive(U14001{.id = kRoleId, .skill_id = 2, .targets = {{monster.getRid()}}});
    }
};

TEST_F(Attacking, TappingADistantMonsterClosesInOpensWithADashAndFightsItToTheDeath) {
    const LivethingObj& monster = addMonster(kMonster, {500, -240});
    MainView::instance->hideUI({HudSlot::SkillPanel});
    // The tap lands 60 away from the monster's own position and must still pick it, since the
    // figure covers more than that point.
    tapWorld({500, -180});
    runUntil([] { return role().isMove(); });
    // The opening cast may be skill 3 or 5. The one after it must be plain skill 2.
    EXPECT_THAT(nextCasts(1), ElementsAre(AnyOf(3, 5)));
    EXPECT_EQ(sent<P14000>().targets.at(0).id, monster.getRid());
    EXPECT_THAT(nextCasts(1), ElementsAre(2));

    kill(monster);
    runToTheEnd(0.5);
}

TEST_F(Attacking, SkillsRotatePassOverThoseThatCoolAndAPresetIsUsedOnce) {
    receive(U11500{{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}});
    addMonster(kMonster, {120, 0});
    queue().doKillMonster();
    // Skill 3 comes round again as the fourth cast, before 4 and 2 have had a turn, so this is no
    // plain walk through the list. Skill 5 is learnt but does not appear until it is preset.
    EXPECT_THAT(nextCasts(6), ElementsAre(3, 7, 6, 3, 4, 2));
    FightCtrl::instance->setPresetSkill(5);
    // The preset goes first and just once: neither of the two casts after it may be 5.
    EXPECT_THAT(nextCasts(3), ElementsAre(5, AnyOf(4, 7), AnyOf(2, 6)));
}

TEST_F(Attacking, ASkillButtonStrikesABigMonsterAtItsEdgeAndElseWalksIntoReach) {
    // The skill reaches five cells, and the monster's radius is one.
    const LivethingObj& near = addMonster(kMonster, {240, 0});
    queue().doAttack(2);
    EXPECT_TRUE(role().isAttack());
    runToTheEnd();
    // The first monster is removed so that the next attack can only choose the far one.
    receive(U13026{near.getRid()});
    advance(1);

    // One pixel beyond 240, so the role must walk first. While skill 2 is still pending, the order
    // for skill 3 is refused and must not replace it.
    const LivethingObj& far = addMonster(kMonster, {241, 0});
    queue().doAttack(2);
    EXPECT_FALSE(queue().doAttack(3));
    EXPECT_THAT(nextCasts(1), ElementsAre(2));
    EXPECT_NEAR(role().getPixelPos().distance(far.getPixelPos()), 197, 3);
}

TEST_F(Attacking, ASkillThatCoolsOrHasNoRowIsNotCast) {
    addMonster(kMonster, {120, 0});
    receive(U11500{{{.id = 6, .lev = 1, .cd = 5000}}});
    for (const int skill : {6, 424242}) {
        queue().doAttack(skill);
        tick(2);
        EXPECT_TRUE(queue().isIdle());
        EXPECT_FALSE(role().isAttack());
    }
    EXPECT_FALSE(hasSent<P14000>());
}

TEST_F(Attacking, ATalentSkillNeedsAnEnemyAndIsCastByTheAerobatOnceInReach) {
    constexpr int kTalent = 9001;
    // The row is added for this test. A reach of 3 cells is 120 pixels, the distance that the last
    // check allows, and the monster at 240 lies beyond it, so the role has to walk.
    config::edit(config::SkillData).skill[kTalent] = {.id = kTalent, .atk_dis = 3, .atk_num = 1};
    setAttr("skin_fabao", 6001);
    runUntil([] { return role().aerobat && role().aerobat->canDoAttack(); });
    // With no enemy about, the order must end at once instead of waiting in the queue.
    queue().doTanlentAttack(kTalent);
    EXPECT_TRUE(queue().isIdle());

    const LivethingObj& monster = addMonster(kMonster, {240, 0});
    queue().doTanlentAttack(kTalent);
    runToTheEnd();
    EXPECT_TRUE(role().aerobat->isAttack());
    EXPECT_FALSE(role().isAttack());
    EXPECT_LE(role().getPixelPos().distance(monster.getPixelPos()), 120);
}

TEST_F(Attacking, TheTargetMayVanishAtAnyFrame) {
    // Twenty rounds take the monster away after 0, 3 and so on up to 57 frames, so the loss falls
    // at different moments of approach and attack.
    for (int frames = 0; frames < 60; frames += 3) {
        role().setPixelPos(kStartPos);
        LivethingObj& monster = addMonster(kMonster, {420, -220});
        // Copied while the monster exists; after the removal the reference must not be used.
        const Int64 rid = monster.getRid();
        monster.clickCallBack();
        tick(frames);
        receive(U13026{rid});
        ASSERT_TRUE(queue().isIdle()) << frames;
        runUntil([] { return role().isStand(); });
    }
}

TEST_F(Attacking, AutomaticBattleWaitsForTheWantedMonstersAndTakesThemInTurn) {
    queue().doHang({.baseId = kMonster});
    // A monster of another base id stands nearer than the wanted ones will, and must be left
    // alone.
    addMonster(kMonster + 1, {-100, 0});
    advance(1);
    EXPECT_FALSE(hasSent<P14000>());

    for (int i = 0; i < 2; ++i) {
        const LivethingObj& monster = addMonster(kMonster, {150, 0});
        nextCasts(1);
        EXPECT_EQ(sent<P14000>().targets.at(0).id, monster.getRid());
        kill(monster);
    }
    EXPECT_TRUE(queue().isHang());
}

TEST_F(Attacking, InAutomaticBattleOneTapWarnsAndASecondWithinFiveSecondsStopsIt) {
    std::vector<bool> changes;
    scope.listen(SceneEvent::HANG_CHANGE, [&](bool isOn) { changes.push_back(isOn); });
    queue().doHang();
    queue().doHang();
    // The second tap comes 5.1 seconds after the first, too late to stop the battle, so it only
    // warns again. The third follows 4.9 seconds later, within the five, and stops it.
    for (const double pause : {5.1, 4.9}) {
        tapWorld({120, 0});
        // The warning tells what the next tap does, not that battle cannot run.
        advance(0.2);
        EXPECT_THAT(screenText(), testing::HasSubstr("自动战斗中，再次点击地面可停止挂机"));
        advance(pause - 0.2);
        EXPECT_TRUE(queue().isHang());
    }
    // The tap that stops the battle is also a walking order, so the role ends at the tapped spot.
    tapWorld({120, 0});
    runToTheEnd();
    EXPECT_THAT(changes, ElementsAre(true, false, true, false));
    EXPECT_TRUE(standsAt(kStartPos + Vec2{120, 0}));
}

TEST_F(Attacking, LongAutomaticBattleHoldsTasksBackUntilItsTimeIsReset) {
    queue().doHang();
    // The steps bring the clock to 299 and then 301 seconds, either side of the point where tasks
    // are held back.
    sys::Time::instance->loop(299);
    EXPECT_FALSE(queue().isHangNoTask());
    sys::Time::instance->loop(2);
    EXPECT_TRUE(queue().isHangNoTask());
    queue().resetHangTime();
    EXPECT_FALSE(queue().isHangNoTask());
}

TEST_F(Attacking, TheScriptedFightKillsItsMonstersAndUnlocksTheSceneHoweverItEnds) {
    int ends = 0;
    scope.listen(GuideEvent::KILL_SP_MON_COM, [&] { ++ends; });
    const FigureHandle first = addMonster(kMonster, {200, 0});
    const FigureHandle second = addMonster(kMonster, {300, 0});
    // The empty handle between the two monsters must be passed over without ending the fight
    // early. The role finishes exactly on the last position given.
    queue().doKillSpMonster({first, {}, second}, kStartPos + Vec2{80, 0}, kStartPos + Vec2{240, 0});
    EXPECT_TRUE(sceneCtl().isLock());
    runUntil([] { return role().isAttack(); });
    EXPECT_TRUE(first->isDead());
    EXPECT_FALSE(second->isDead());
    runToTheEnd();
    EXPECT_TRUE(second->isDead());
    EXPECT_EQ(role().getPixelPos(), kStartPos + Vec2(240, 0));

    // With no monsters and no proper places the order must still report its end and release the
    // scene lock, or the player would stay locked.
    queue().doKillSpMonster({}, {20, 20}, {});
    runToTheEnd();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(sceneCtl().isLock());
    EXPECT_FALSE(role().getKillSpMonPos());
}

}  // namespace
}  // namespace game
