/*
 * Checks that rules registered for a kind of map take effect on the map the figure stands on, and
 * end with their registration. The first two tests register for the current map's own kind and
 * steer the answer through mapRulesTestAnswer; the last one reads the registrations already
 * present.
 */
#include "data/cfg/MapData.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/MapRules.h"
#include "game/scene/map/MapCtl.h"
#include "support/InGame.h"

namespace game {
namespace {

using MapKinds = support::InGame;

// The rules receive addresses of plain functions, which can capture nothing, so the answer has to
// live outside the tests. It outlasts each test and is set back to false at the end.
bool mapRulesTestAnswer = false;

bool mapRulesTestAnswers() {
    return mapRulesTestAnswer;
}

config::SceneType mapRulesTestKind() {
    return MapCtl::instance->curMapInfo()->type;
}

TEST_F(MapKinds, SpareTheMonstersWhileTheirRuleSaysSoAndOnlyWhileRegistered) {
    LivethingObj& monster = addMonster(kMonster);
    ASSERT_TRUE(monster.isEnemy());
    {
        const MapRulesRegistration rules({mapRulesTestKind()}, {.sparesMonsters = &mapRulesTestAnswers});
        mapRulesTestAnswer = true;
        EXPECT_FALSE(monster.isEnemy());
        mapRulesTestAnswer = false;
        EXPECT_TRUE(monster.isEnemy());
        // The answer is left at true when the scope closes, so the monster can turn enemy again
        // only because the registration has ended.
        mapRulesTestAnswer = true;
    }
    EXPECT_TRUE(monster.isEnemy()) << "the rule went with its registration";
    mapRulesTestAnswer = false;
}

TEST_F(MapKinds, LandTheFigureAtOnceAndHoldTheSceneLockedWhileTheirRuleSaysSo) {
    const MapRulesRegistration rules({mapRulesTestKind()},
                                     {.landsAtOnce = true, .holdsEntryLock = &mapRulesTestAnswers});
    for (const bool holds : {true, false}) {
        mapRulesTestAnswer = holds;
        role().doEnter();
        tick();
        EXPECT_EQ(role().getOffY(), 0);
        EXPECT_EQ(sceneCtl().isLock(), holds);
        // Releases the lock of this round, or the round with false would start with the scene
        // still locked.
        sceneCtl().unLock();
    }
    mapRulesTestAnswer = false;
}

// One registration holds all of a kind's rules, so a map that spares its monsters must still say where to wait.
TEST(MapKindHangPlaces, TheBossAndMonsterMapsSayWhereAutomaticBattleWaits) {
    using enum config::SceneType;
    for (const config::SceneType kind :
         {RANK_BOSS, GUIDE_RANK_BOSS, WORLD_BOSS, MIJING_BOSS, MOJING_BOSS, HUANJING_BOSS, LIMIT_TIME_MAP}) {
        EXPECT_TRUE(MapRules::hangPosFinder(kind)) << static_cast<int>(kind);
    }
    // A kind without a finder gives an empty result, which callers can test for.
    EXPECT_FALSE(MapRules::hangPosFinder(DUNGEON)) << "the dungeon asks the server";
}

}  // namespace
}  // namespace game
