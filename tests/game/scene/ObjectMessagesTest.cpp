/*
 * Delivers server messages about monsters and players to a running scene and checks the figures
 * that result. A test usually adds figures, hands a message struct to receive, lets frames or
 * seconds pass, and reads the figures back through figures(), where the main role is already one
 * of those counted. The last suite sends random messages from several seeds and finishes by
 * entering the world once more.
 */
#include <gmock/gmock.h>

#include "data/fields/Ref.h"
#include "data/proto/proto_130.h"
#include "engine/ui/Text.h"
#include "game/network/GameNetWork.h"
#include "game/scene/ObjectMessages.h"
#include "game/scene/RoleInfoMessages.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/CommonName.h"
#include "game/scene/livething/Door.h"
#include "game/scene/livething/Gather.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/Monster.h"
#include "game/scene/livething/Robot.h"
#include "game/scene/livething/ShowMonster.h"
#include "support/InGame.h"
#include "support/Scrambler.h"

namespace game {
namespace {

using namespace proto;

// The cast drops fractions, so a position that a test later compares exactly has to be whole. A
// negative coordinate has no defined result.
Step stepAt(Vec2 pos) {
    return {static_cast<uint32_t>(pos.x), static_cast<uint32_t>(pos.y)};
}

using Objects = support::InGame;

TEST_F(Objects, AListOfMonstersAttachesOneAFrameEachOfItsClass) {
    U13027 list;
    float x = -330;
    // x grows before it is used, so the six offsets run from -180 to 570.
    for (const int kind : {kMonster, kGatherable, kDoor, kShowMonster, kRobot, kVirtualRole}) {
        list.mon_list.push_back(monsterInfo(kind, {x += 150, -170}));
    }
    // The entry with base id 60000 goes in second place. The count below leaves no room for a
    // figure of it, so it has to be passed over without holding up the entries behind it.
    list.mon_list.insert(list.mon_list.begin() + 1, MonsterInfo{.id = {9, 9}, .base_id = 60000});
    peer().receive(list);
    runUntil([] { return figures().getObjCount() > 1; });

    const std::type_info* classes[] = {&typeid(Monster),     &typeid(Gather), &typeid(Door),
                                       &typeid(ShowMonster), &typeid(Robot),  &typeid(Role)};
    // Six classes and the main role make seven. The figures all exist at once, even though they
    // join the scene one after another.
    ASSERT_EQ(figures().getObjCount(), std::size(classes) + 1);
    // Object ids follow the order of the list and start at 2 here. The loop variable is advanced
    // inside the body, where the next figure is fetched, and for the last class that pointer is
    // null.
    for (int objId = 2; const std::type_info* type : classes) {
        const Obj& obj = *figures().getObj(objId);
        const Obj* next = figures().getObj(++objId);
        // The wait above may have ended with the first figure already attached, so a frame is run
        // only when one is needed.
        if (!obj.isInScene()) tick();
        EXPECT_EQ(typeid(obj), *type) << type->name();
        EXPECT_TRUE(obj.isInScene());
        EXPECT_FALSE(next && next->isInScene());
    }
    shot("classes");
}

TEST_F(Objects, FollowersGoWithTheirOwner) {
    PlayerInfo info = playerInfo();
    info.skin_pet = 5001;
    info.skin_fabao = 6001;
    const Role& player = addPlayer(info);
    // The followers are not there at once, so the test waits for both before it takes hold of the
    // pet.
    runUntil([&] { return player.pet && player.aerobat; });
    const engine::Handle<LivethingObj> pet = player.pet;

    // The list names the player, the main role and an empty id. Only the player may go, and its
    // pet and aerobat with it, which leaves a count of 1.
    receive(U13024{{{info.id}, {kRoleId}, {}}});
    EXPECT_FALSE(pet);
    EXPECT_EQ(figures().getObjCount(), 1u);
    EXPECT_TRUE(role().isInScene());
}

TEST_F(Objects, ADeadMonsterLingersAndItsTimerSparesASuccessor) {
    const MonsterInfo info = monsterInfo(kMonster);
    const engine::Handle<LivethingObj> corpse = addMonster(info);
    receive(U13030{info.id});
    // The successor has the same id as the corpse. A removal that looked the figure up by id when
    // the timer fires would take the wrong one.
    LivethingObj& successor = addMonster(info);
    advance(1.2);
    EXPECT_TRUE(corpse);

    // The corpse is still there after 1.2 seconds and has to be gone after 1.6 in all.
    advance(0.4);
    EXPECT_FALSE(corpse);
    EXPECT_EQ(figures().getObjByRid(info.id), &successor);
}

TEST_F(Objects, APlayerWalksDiesAndRevives) {
    Role& player = addPlayer();
    const Vec2 end = player.getPixelPos() + Vec2{200, 80};
    receive(U13012{player.getRid(), MoveType::WALK, {stepAt(end)}});
    EXPECT_TRUE(player.isMove());
    runUntil([&] { return player.isStand(); }, 2);
    EXPECT_EQ(player.getPixelPos(), end);

    receive(U13029{player.getRid()});
    advance(2);
    EXPECT_TRUE(player.isDead());
    // Reviving sets position and health together: the player has to stand at 3300, 3700 with 40
    // health, not where it died.
    receive(U13031{player.getRid(), 3300, 3700, 40});
    EXPECT_TRUE(player.isStand() && !player.isDead());
    EXPECT_EQ(player.getHp(), 40);
    EXPECT_EQ(player.getPixelPos(), Vec2(3300, 3700));
}

TEST_F(Objects, StepsThatAreNotTakenDoNotPileUpWithoutEnd) {
    Role& player = addPlayer();
    const Vec2 end = player.getPixelPos() + Vec2{200, 80};
    // Concealed and in the middle of a jump, the player leaves the steps of the walk below waiting
    // in its path.
    player.setConceal(true);
    player.doJump(end);
    U13012 walk{player.getRid(), MoveType::WALK, std::vector(1000, stepAt(end + Vec2{80, 0}))};
    walk.steps.push_back(stepAt(end));
    receive(walk);
    // 1001 steps arrive and fewer than 1000 may be kept. Whatever is dropped, the last step has to
    // stay, because it is where the walk ends.
    ASSERT_LT(player.getMovePath().size(), 1000);
    EXPECT_EQ(player.getMovePath().back().gpos, end);
}

TEST_F(Objects, AMonsterHurriesToArriveWhenTheServersDoes) {
    MonsterInfo info = monsterInfo(kMonster);
    info.speed = 200;
    LivethingObj& monster = addMonster(info);
    const Vec2 start = monster.getPixelPos();
    const U13038 walk{info.id,
                      MoveType::WALK,
                      {stepAt(start + Vec2{60, 0}), stepAt(start + Vec2{120, 0}), stepAt(start + Vec2{180, 0})}};
    receive(walk);
    // The walk has three steps. The first is already being taken, so two are left waiting.
    ASSERT_EQ(monster.getMovePath().size(), 2u);
    EXPECT_EQ(monster.getMovePath().front().forceSpeed, 300);
    // 180 pixels take 0.9 seconds at a speed of 200 but 0.6 at 300, so the limit of 0.7 holds only
    // if the monster hurries.
    runUntil([&] { return monster.isStand(); }, 0.7);
    EXPECT_EQ(monster.getPixelPos(), start + Vec2(180, 0));

    // At speed 0 a walk would never end, so the same message has to leave the monster standing.
    setAttrs(info.id, {{"speed", 0}});
    receive(walk);
    EXPECT_TRUE(monster.isStand());
}

TEST_F(Objects, AMessageThatDoesNotSuitItsObjectIsIgnored) {
    LivethingObj& monster = addMonster(kMonster);
    Role& player = addPlayer();
    const std::vector<Step> steps{stepAt(kStartPos)};

    // The tests above use U13029 and U13012 for players, and U13038 and U13030 for monsters. Here
    // each is given the id of the other kind.
    receive(U13029{monster.getRid()});
    receive(U13012{monster.getRid(), MoveType::WALK, steps});
    receive(U13038{player.getRid(), MoveType::WALK, steps});
    receive(U13030{player.getRid()});
    setAttrs(monster.getRid(), {{"battle_status", 1}});

    EXPECT_TRUE(monster.isStand());
    EXPECT_TRUE(player.isStand());
}

TEST_F(Objects, AnotherPlayersNewNameAndSexShowOnItsFigure) {
    Role& player = addPlayer();
    receive(U13044{player.getRid(), {{55, "云中鹤"}}});
    ASSERT_TRUE(player.getNameText());
    EXPECT_THAT(player.getNameText()->getNameText().getString(), testing::HasSubstr("云中鹤"));

    const int body = player.getVo().resId;
    // The value is flipped from whatever the player has now, so the body must change for either
    // starting sex.
    setAttrs(player.getRid(), {{"role_sex", player.getVo().role_sex == 0 ? 1 : 0}});
    EXPECT_NE(player.getVo().resId, body) << "the other sex's body";
}

/// The scene's messages: those that its controllers handle, as they registered them.
std::vector<const MessageType*> sceneMessageTypes() {
    std::vector<const MessageType*> types;
    // The ids come from the registered callbacks, so a message that one of these controllers
    // registers later is covered without a change here.
    for (const uint16_t id : GameNetWork::instance->getProtoCallbackIds()) {
        const Controller* owner = GameNetWork::instance->getProtoCallbackOwner(id);
        if (dynamic_cast<const SceneCtl*>(owner) || dynamic_cast<const ObjectMessages*>(owner) ||
            dynamic_cast<const RoleInfoMessages*>(owner))
            types.push_back(findMessageType(id));
    }
    return types;
}

// The parameter is the seed of the scrambler.
class AnyMessages : public support::InGame, public testing::WithParamInterface<int> {};

TEST_P(AnyMessages, InAnyOrderLeaveTheClientRunning) {
    const std::vector<const MessageType*> types = sceneMessageTypes();
    // An empty or wrong list would let the loop below pass without testing much, so one known
    // message is looked for first.
    ASSERT_THAT(types, testing::Contains(findMessageType(U13027::kName.id))) << "the scene's controllers were found";

    support::Scrambler scrambler(static_cast<uint64_t>(GetParam()));
    for (int i = 0; i < 1200; ++i) {
        AnyMessage message(*scrambler.pick(types));
        // Most messages should meet a scene that has had time to fill.
        if (GameNetWork::instance->getProtoCallbackReach(message.id()) == MessageReach::Scene && !scrambler.oneIn(8))
            continue;
        scrambler.fill(message.fields());
        peer().receive(message.ref());
        // Two messages in three are followed by no time at all, so several can meet the same
        // state. Of the pauses, about one in ten lasts half a second.
        if (scrambler.oneIn(3)) advance(scrambler.oneIn(10) ? 0.5 : 0.02);
        if (scrambler.oneIn(40)) figures().changeTar();
        if (scrambler.oneIn(300)) peer().receive(roleInfo());
        // Errors are collected in each round that delivers a message, so a failure names the
        // message just sent and its place in the sequence.
        ASSERT_THAT(takeErrors(), testing::IsEmpty()) << i << ": " << message.type().name.text;
    }
    enterWorld();
    EXPECT_FALSE(sceneCtl().isLock());
    takeMissing();  // Random looks have no art.
}

// The end of the range is excluded: the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, AnyMessages, testing::Range(1, 4));

}  // namespace
}  // namespace game
