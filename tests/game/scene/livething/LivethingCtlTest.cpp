/*
 * Tests the registry of figures in the scene: which NPCs exist around the player, which enemy a
 * search or target change picks, and whom a cast hits. Monsters and players are placed at offsets
 * from the role, so distance, side and kind decide each result. The PK mode matters as well,
 * because players become candidates only once it allows them.
 */
#include "data/cfg/MapData.h"
#include "data/cfg/SkillData.h"
#include "data/proto/proto_130.h"
#include "data/table/Table.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"

namespace game {
namespace {

using testing::ElementsAre;

class Registry : public support::InGame {
protected:
    void killAll() { setAttr("pk_mod", static_cast<int>(PKModelType::KILL_ALL)); }
};

TEST_F(Registry, NpcsExistOnlyNearThePlayer) {
    const int x = 3540, y = 3820;
    // Two NPCs lie just inside the window and two just outside: 740 is in and 741 out across, 459
    // is in and 460 out along y.
    config::edit(config::MapData).npc[kStartMap] = {
        {5101, x + 740, y}, {5102, x - 741, y}, {5103, x, y + 460}, {5107, x, y - 459}};
    receive(proto::U13013{x, y});
    EXPECT_TRUE(figures().getNpc(5101) && figures().getNpc(5107));
    EXPECT_FALSE(figures().getNpc(5102) || figures().getNpc(5103));

    receive(proto::U13013{x - 40, y});
    EXPECT_FALSE(figures().getNpc(5101));
    EXPECT_TRUE(figures().getNpc(5102));
    // The step of 40 puts 5101 at 780 and 5102 at 701. What remains is the role, 5102 and 5107.
    EXPECT_EQ(figures().getObjCount(), 3u);
}

TEST_F(Registry, TheNearestEnemyInFrontIsChosenUnlessOneIsCloseEnough) {
    role().setDir(AnimDir::RIGHT_DOWN);
    LivethingObj& behind = addMonster(kMonster, {-200, 0});
    LivethingObj& far = addMonster(10102, {390, 0});
    LivethingObj& ahead = addMonster(kMonster, {300, 0});
    // The one behind is nearer, 200 against 300, but the role faces right.
    EXPECT_EQ(figures().searchEnemy(), &ahead);
    EXPECT_EQ(figures().searchEnemy({.baseId = 10102}), &far);
    EXPECT_EQ(figures().searchEnemy({.rid = behind.getRid()}), &behind);
    // The second list excludes kinds named in the first.
    EXPECT_EQ(figures().searchMonster({kMonster, 10102}, {kMonster}), &far);
    EXPECT_EQ(figures().searchMonster({}), nullptr);

    LivethingObj& closeEnough = addMonster(kMonster, {AtkFixDist, 0});
    addMonster(kMonster, {10, 0});
    // A monster 10 away is nearer still, yet the first one found within AtkFixDist settles the
    // search.
    EXPECT_EQ(figures().searchEnemy(), &closeEnough);

    closeEnough.setHp(0);
    // Three of the four of this kind are alive. The next call counts the others, here the single
    // 10102.
    EXPECT_EQ(figures().getTarMonsterLen(kMonster), 3);
    EXPECT_EQ(figures().getMonsterLen(kMonster), 1);
}

TEST_F(Registry, BossesComeFirstOnTheirMapsAndPlayersWhereTheModeAllows) {
    LivethingObj* monster = &addMonster(kMonster, {150, 0});
    addMonster(kBoss, {600, 0});
    Role& player = addPlayer({300, 0});
    EXPECT_EQ(figures().searchEnemy(), monster);
    killAll();
    // The player wins at 300 although the monster stands at 150.
    EXPECT_EQ(figures().searchEnemy(), &player);

    changeScene(1104);
    addMonster(kMonster, {150, 0});
    LivethingObj& boss = addMonster(kBoss, {600, 0});
    // On this map the boss wins from 600 over a monster at 150; on the first map distance decided.
    EXPECT_EQ(figures().searchEnemy(), &boss);
}

TEST_F(Registry, ChangingTheTargetVisitsEachEnemyAndStartsAgain) {
    EXPECT_EQ(figures().changeTar(), nullptr);
    LivethingObj* enemies[] = {&addMonster(kMonster, {0, 200}), &addMonster(kMonster, {0, 300}),
                               &addMonster(kMonster, {0, 400})};
    for (const int turn : {0, 1, 2, 0}) EXPECT_EQ(figures().changeTar(), enemies[turn]);
    EXPECT_EQ(role().getAttackTarget(), enemies[0]);
}

TEST_F(Registry, ACastHitsItsTargetFirstAndOnceThenPlayersThenMonstersUpToItsLimit) {
    constexpr int kCircle = 6;
    config::edit(config::SkillData).skill[kCircle].atk_num = 2;
    addMonster(kMonster, {600, 0});
    LivethingObj* first = &addMonster(kMonster, {80, 0});
    LivethingObj* second = &addMonster(kMonster, {0, 80});
    LivethingObj* player = &addPlayer({-80, 0});
    const LivethingCtl::Cast cast{kCircle, kStartPos, kStartPos, second->getObjId()};

    EXPECT_THAT(figures().getInjuedList(cast), ElementsAre(second, first));
    killAll();
    // Three entries with atk_num 2, so the limit is no cap on the whole list. The target leads and
    // is not listed again when the circle reaches it.
    EXPECT_THAT(figures().getInjuedList(cast), ElementsAre(second, player, first));
}

}  // namespace
}  // namespace game
