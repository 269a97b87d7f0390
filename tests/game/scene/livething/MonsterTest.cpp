/*
 * Puts monsters, characters, doors and gatherables near the player and checks how they answer to
 * taps, damage, nearness and time. Configuration rows are edited before the figure that reads them
 * is made, and the figures are then driven by touches, by direct calls or by server messages.
 * Results are read from the selection, from the children of a figure's layer and from the messages
 * sent.
 */
#include "data/proto/proto_130.h"
#include "engine/scene/Sprite.h"
#include "game/effect/Effect.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/Bubble.h"
#include "game/scene/livething/HpBar.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/Monster.h"
#include "game/scene/livething/Npc.h"
#include "game/scene/livething/ShowMonster.h"
#include "support/Finger.h"
#include "support/InGame.h"

namespace game {
namespace {

class Inhabitants : public support::InGame {
protected:
    static constexpr int kNpc = 5101;

    Monster& monster(int baseId, Vec2 offset = {200, 0}) {
        return engine::checkedCast<Monster>(addMonster(baseId, offset));
    }
    static config::MonsterRow& rowOf(int baseId) { return config::edit(config::MonData).monster[baseId]; }

    void tapFigure(const Obj& figure) {
        // The point lies 60 above the layer's origin, so the touch lands on the body and not at
        // the figure's feet.
        support::tapAt(figure.getLayer().getNodeToScreen() * Vec2{0, 60});
        settle();
    }
    template <class T>
    static auto countOn(const Obj& figure) {
        // Looks at direct children only, and a class derived from T counts as well.
        return std::ranges::count_if(figure.getLayer().getChildren(),
                                     [](const auto& child) { return dynamic_cast<T*>(child.get()) != nullptr; });
    }
};

TEST_F(Inhabitants, OnlyTheSelectedMonsterAndADoubleOneShowABar) {
    constexpr int kDouble = 10102;
    rowOf(kDouble).otype = config::MonsterObjType::DOUBLE_MON;
    Monster& plain = monster(kMonster);
    Monster& boss = monster(kBoss, {-350, 0});
    Monster& twin = monster(kDouble, {400, -150});

    tapFigure(plain);
    ASSERT_EQ(figures().getSelectTar(), &plain);
    // The bar hangs at the height given in the monster's row, not at one measured from its art.
    EXPECT_EQ(plain.getHpBar()->getPosition().y, plain.getRow().height);
    plain.setHp(plain.getVo().hp_max / 2);
    advance(0.4);
    shot("bars");
    advance(2);
    EXPECT_EQ(plain.getHpBar()->getPercent(), 50);

    // The twin is selected and then loses the selection to the boss, so its bar cannot come from
    // being selected. The boss has none even while it is selected.
    figures().setSelectTar(&twin);
    figures().setSelectTar(&boss);
    EXPECT_FALSE(plain.getHpBar());
    EXPECT_FALSE(boss.getHpBar());
    EXPECT_TRUE(twin.getHpBar());
}

TEST_F(Inhabitants, ADeadOrConcealedMonsterTakesNoTap) {
    Monster& target = monster(kMonster);
    target.setConceal(true);
    shot("concealed");
    tapFigure(target);
    EXPECT_FALSE(figures().getSelectTar());
    // Brings the figure back to standing, so the second tap starts from the same state as the
    // first.
    role().doStand();

    target.setConceal(false);
    target.doDie();
    tapFigure(target);
    EXPECT_FALSE(figures().getSelectTar());
}

TEST_F(Inhabitants, ATowerKeepsTheFacingOfItsRow) {
    rowOf(kMonster).stype = ObjeSmallType::XG_TOWER;
    rowOf(kMonster).dir = static_cast<int>(AnimDir::RIGHT_UP);
    Monster& tower = monster(kMonster);
    // This direction points to the left, so a tower that turned could not still face RIGHT_UP.
    tower.faceAlong({-1, -1});
    EXPECT_EQ(tower.getDir(), AnimDir::RIGHT_UP);
}

TEST_F(Inhabitants, AShieldShowsWhileItLastsAndMarksEachLoss) {
    Monster& boss = monster(kBoss);
    const auto report = [&](int64_t absorb) {
        // Taken before the report, since a loss shows as a new child of the blood layer, which all
        // figures share.
        const size_t before = sceneCtl().getBloodLayer().getChildrenCount();
        boss.updateDun(absorb);
        tick(2);
        // The pair tells whether the shield effect is on the boss and whether a loss was marked.
        return std::pair(countOn<Effect>(boss) == 1, sceneCtl().getBloodLayer().getChildrenCount() > before);
    };
    // The first 500 only raises the shield, the fall to 400 is marked, a repeated 400 is no loss,
    // and 0 takes the shield away without a mark.
    EXPECT_EQ(report(500), std::pair(true, false));
    EXPECT_EQ(report(400), std::pair(true, true));
    EXPECT_EQ(report(400), std::pair(true, false));
    EXPECT_EQ(report(0), std::pair(false, false));
}

TEST_F(Inhabitants, ATutorialMonsterDiesOfOneBlowAndGoes) {
    // The handle turns empty once the monster is destroyed, where a plain reference would dangle.
    const engine::Handle post = &engine::checkedCast<ShowMonster>(addMonster(kShowMonster));
    post->showInjure(3, 0, post->getPixelPos());
    runUntil([&] { return !post; }, 5);
}

TEST_F(Inhabitants, ACharacterTurnsToATapWearsItsTitleAndSpeaksInTime) {
    config::NpcRow& row = config::edit(config::NpcData).npc[kNpc];
    row.btime = 4;
    row.title = 11001;
    LivethingObj& npc = addNpc(kNpc, {-200, -60});
    tapFigure(npc);
    EXPECT_EQ(figures().getSelectTar(), &npc);
    // The character stands 200 to the left of the player and 60 above, so turning to the player
    // means facing right and down.
    EXPECT_EQ(npc.getDir(), AnimDir::RIGHT_DOWN);
    EXPECT_FALSE(npc.isEnemy());

    runUntil([&] { return countOn<Bubble>(npc) == 1; }, 5);
    tick(Bubble::kLifeFrames);
    shot("npc");
    EXPECT_EQ(countOn<Bubble>(npc), 1);
    EXPECT_EQ(countOn<Effect>(npc), 1);
    tick();
    EXPECT_EQ(countOn<Bubble>(npc), 0);
    // The pause runs from the start of one bubble to the start of the next: kLifeFrames, the one
    // frame above and this remainder add up to btime seconds.
    tick(row.btime * kFramesPerSecond - Bubble::kLifeFrames - 1);
    EXPECT_EQ(countOn<Bubble>(npc), 1);
}

TEST_F(Inhabitants, ADoorActsOnlyOnAWholeStay) {
    const Vec2 gate{8940, 2980};
    // monsterInfo takes an offset from the start position, so the gate's place on the map is
    // converted first.
    const proto::MonsterInfo door = monsterInfo(kDoor, gate - kStartPos);
    receive(proto::U13025{door});
    const auto stay = [&](float distance, double seconds) {
        role().setPixelPos(gate - Vec2{distance, 0});
        advance(seconds);
    };
    // Two stays, each 0.1 short of DOOR_TIME, are parted by one a single pixel out of range. Had
    // the door added them up, it would have acted during the third.
    stay(Custom::DOOR_RANGE, Custom::DOOR_TIME - 0.1);
    stay(Custom::DOOR_RANGE + 1, 2);
    shot("door");
    stay(Custom::DOOR_RANGE, Custom::DOOR_TIME - 0.1);
    EXPECT_TRUE(role().isStand());

    // The third stay now runs past DOOR_TIME, and the door must ask once, however long the figure
    // remains.
    advance(5);
    ASSERT_EQ(countSent<proto::P13000>(), 1);
    EXPECT_EQ(sent<proto::P13000>().id, door.id);
}

// The door waits longer than the walk across its range takes, or a walk to it would end in the next map.
TEST_F(Inhabitants, AWalkIntoADoorEndsBeforeTheDoorActs) {
    const Vec2 gate{8940, 2980};
    receive(proto::U13025{monsterInfo(kDoor, gate - kStartPos)});
    // The walk starts on the very edge of the range, so it spends the longest straight way to the
    // gate inside it.
    role().setPixelPos(gate - Vec2{Custom::DOOR_RANGE, 0});
    bool arrived = false;
    role().doMove({.target = gate, .callback = [&] { arrived = true; }});
    runUntil([&] { return arrived || hasSent<proto::P13000>(); }, 5);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(hasSent<proto::P13000>());

    // Having arrived, the figure stands in the door, which must still act.
    runUntil([&] { return hasSent<proto::P13000>(); }, 5);
}

TEST_F(Inhabitants, AGatherableIsTappedButATowerBuffIsTakenByComingNear) {
    rowOf(kGatherable).layer_idx = 1;
    LivethingObj& spring = addMonster(kGatherable, {-120, 0});
    proto::MonsterInfo info = monsterInfo(kGatherable, {120, 0});
    // Both figures share one row; only the type in the message makes this one a buff.
    info.stype = ObjeSmallType::TOWER_BUFF;
    LivethingObj& buff = addMonster(info);
    advance(1);
    shot("gatherables");
    EXPECT_FALSE(spring.getBody().getCurFrame().empty());
    EXPECT_EQ(spring.getLayer().getLocalZOrder(), 0);
    EXPECT_FALSE(hasSent<proto::P13000>());

    // At a distance of 120 nothing was sent, and one pixel less is enough to take the buff.
    buff.setPixelPos(kStartPos + Vec2{119, 0});
    advance(1);
    EXPECT_EQ(countSent<proto::P13000>(), 1);
    tapFigure(spring);
    EXPECT_EQ(figures().getSelectTar(), &spring);
}

}  // namespace
}  // namespace game
