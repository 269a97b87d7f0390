/*
 * Checks errands that combine a walk with something done on arrival: gathering, tasks and
 * answering an invitation to a shared mount. Each order is put in the queue, frames run until the
 * role reaches the wanted state, and position, messages and queue state are compared. Orders that
 * cannot be carried out must leave the queue idle.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/TaskData.h"
#include "data/proto/proto_140.h"
#include "game/operate/OperateScenario.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

using namespace proto;
using testing::HasSubstr;

constexpr int kTalkTask = 10004;
constexpr int kKillTask = 10005;
constexpr int kGatherTask = 10006;

class Errands : public Operating {
protected:
    // Takes the first place listed for the task; at throws if the task or the place is missing.
    static Vec2 aimOf(int taskId) { return config::TaskData.DATA1.at(taskId).aim_pos.at(0); }
};

TEST_F(Errands, GatheringStopsShortOfTheObjectAndEndsWithTheGathering) {
    const LivethingObj& spring = addMonster(kGatherable, {300, 0});
    queue().doGather(spring.getRid());
    runUntil([] { return role().isGather(); });
    // The object is 300 away and the role stops at 200, so it gathers from 100 pixels off.
    EXPECT_EQ(role().getPixelPos(), kStartPos + Vec2(200, 0));
    settle();
    EXPECT_EQ(sent<P13000>().id, spring.getRid());
    EXPECT_FALSE(queue().isIdle());
    // Gathering keeps the queue busy for as long as the role gathers. Making it stand ends that,
    // and the queue notices on the next tick.
    role().doStand();
    tick();
    EXPECT_TRUE(queue().isIdle());
}

TEST_F(Errands, NothingIsGatheredThatHasGoneOrIsNoGatherableOrFromASharedMount) {
    queue().doGather(addMonster(kMonster).getObjId());
    EXPECT_TRUE(queue().isIdle());

    const Int64 gone = addMonster(kGatherable, {300, 0}).getRid();
    queue().doGather(gone);
    // The object goes while the role is still on its way, so the walk must finish without a
    // gathering.
    receive(U13026{gone});
    runToTheEnd();

    const int near = addMonster(kGatherable, {50, 0}).getObjId();
    // The role counts as driver of a shared mount only during the call, which is when the refusal
    // has to be decided.
    roleVo().ride_double_status = DoubleSeat::DRIVER;
    queue().doGather(near);
    roleVo().ride_double_status = DoubleSeat::NONE;
    advance(0.3);
    EXPECT_THAT(screenText(), HasSubstr(config::lang[1292]));
    EXPECT_FALSE(hasSent<P13000>());
}

TEST_F(Errands, AKillTaskWalksToItsPlaceAndHandsOverToAutomaticBattle) {
    queue().doTask(kKillTask);
    EXPECT_EQ(queue().isTasking(), kKillTask);
    runUntil([] { return queue().isHang(); });
    EXPECT_TRUE(standsAt(aimOf(kKillTask)));
    // On arrival the task is handed over completely: the task id falls back to zero and no walk
    // remains, so only automatic battle is left.
    EXPECT_FALSE(queue().isTasking());
    EXPECT_FALSE(queue().isFindingWay());

    addMonster(kMonster, {100, 0});
    runUntil([&] { return hasSent<P14000>(); });
}

TEST_F(Errands, AKillTaskWhoseMonstersAreInSightFightsAtOnceUnlessItIsMet) {
    addMonster(kMonster, {100, 0});
    queue().doTask(kKillTask, 2);
    tick();
    EXPECT_TRUE(queue().isHang());

    // With 3 as second argument the task counts as met. The order then also ends the battle that
    // the first one started.
    queue().doTask(kKillTask, 3);
    tick(2);
    EXPECT_TRUE(queue().isIdle());
}

TEST_F(Errands, AGatherTaskGathersAtItsPlaceAndATalkTaskWalksToBesideItsCharacter) {
    queue().doTask(kTalkTask);
    runToTheEnd();
    const config::TaskRow::EndNpc& npc = config::TaskData.DATA1.at(kTalkTask).end_npc;
    EXPECT_TRUE(role().isStand());
    EXPECT_NEAR(role().getPixelPos().distance({npc.x, npc.y}), 80, 40) << "beside the character, not on it";

    // addMonster takes an offset from the role, so the role's present position is subtracted to
    // put the object on the task's place.
    addMonster(kGatherable, aimOf(kGatherTask) - role().getPixelPos());
    queue().doTask(kGatherTask);
    runUntil([] { return role().isGather(); }, 60);

    queue().doTask(424242);
    EXPECT_TRUE(queue().isIdle());
}

TEST_F(Errands, AnInvitationIsAnsweredBesideThePlayerAndNotFromAfar) {
    const Role& other = addPlayer({-200, 0});
    queue().doDoubleSteed(other.getRid());
    runToTheEnd();
    EXPECT_TRUE(standsAt(other.getPixelPos()));

    // No player with this id is present, so there is nobody to walk to and the player is told that
    // the distance is too great.
    queue().doDoubleSteed({9, 9});
    advance(0.5);
    EXPECT_THAT(screenText(), HasSubstr("距离太远"));
}

}  // namespace
}  // namespace game
