/*
 * Checks what hides figures, their effects and the world: the player's settings, a low frame rate
 * that lasts, and a full-screen window. Tests change the shared ConcealCtrl, the global flags or
 * the scene, or fire the view event, and read the outcome from the figures, the controller and the
 * layers. The frame-rate test moves the limit rather than the real speed and lets simulated time
 * pass.
 */
#include "game/ViewEvent.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/conceal/ConcealEvent.h"
#include "game/conceal/ConcealFlags.h"
#include "game/scene/Scene.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"
#include "sys/LayerManager.h"

namespace game {
namespace {

class Concealment : public support::InGame {
protected:
    static ConcealCtrl& settings() { return *ConcealCtrl::instance; }
};

TEST_F(Concealment, HidesFiguresThatAreThereAndThatComeAndAnnouncesOnlyChanges) {
    std::vector<bool> heard;
    sys::Scope listening;
    listening.listen(ConcealEvent::MONSTER, [&](bool hidden) { heard.push_back(hidden); });
    const LivethingObj& monster = addMonster(kMonster);
    const Role& player = addPlayer();

    settings().conceal(ConcealType::ALL, true);
    // Monsters are already hidden through ALL, so this call changes nothing and is not announced:
    // one true is heard, not two.
    settings().conceal(ConcealType::MONSTER, true);
    EXPECT_TRUE(monster.isConceal() && player.isConceal());
    // A figure that arrives later takes on the setting too, while the player's own role is left
    // out of it.
    EXPECT_TRUE(addMonster(kMonster).isConceal());
    EXPECT_FALSE(role().isConceal());

    // The setting for one kind works apart from ALL: monsters come back while other players stay
    // hidden.
    settings().conceal(ConcealType::MONSTER, false);
    EXPECT_FALSE(monster.isConceal());
    EXPECT_TRUE(player.isConceal());
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(Concealment, TheTutorialsMonsterAlwaysShows) {
    const LivethingObj& earlier = addMonster(kShowMonster);
    settings().conceal(ConcealType::MONSTER, true);
    EXPECT_FALSE(earlier.isConceal());
    // Both ways into the scene are covered, a monster present when the setting changes and one
    // that comes after it.
    EXPECT_FALSE(addMonster(kShowMonster).isConceal());
}

TEST_F(Concealment, MonstersAlwaysShowInTheGuildWar) {
    settings().conceal(ConcealType::MONSTER, true);
    // The setting stays on; it is the scene that overrules it for monsters added there.
    changeScene(1250);
    EXPECT_FALSE(addMonster(kMonster).isConceal());
}

TEST_F(Concealment, OnlyTheRoleItsPetAndItsAerobatKeepTheirEffects) {
    // These attributes give the role its pet and its child, which are dereferenced below and have
    // to exist by then.
    setAttrs({{"skin_pet", 5001}, {"child_skin", 8501}});
    const auto hidesEffectsOf = [](const Obj& figure) {
        return settings().isConcealEffByObj(figure.getType(), figure.isConceal());
    };
    EXPECT_FALSE(hidesEffectsOf(role()));
    EXPECT_FALSE(hidesEffectsOf(*role().pet));
    EXPECT_TRUE(hidesEffectsOf(*role().myChild));
}

TEST_F(Concealment, ALowFrameRateCountsOnlyWhenItLastsAndSoDoesTheRecovery) {
    const int usualLimit = concealFlags.ConcealLimitFrame;
    const auto run = [&](bool isLow, double seconds) {
        // A limit of 60 makes the client's unchanged frame rate count as low. The flag is global,
        // and the last call in this test passes false, which puts the usual limit back.
        concealFlags.ConcealLimitFrame = isLow ? 60 : usualLimit;
        advance(seconds);
        return settings().isWorningFrame();
    };
    EXPECT_FALSE(run(true, 4));
    // A short spell at normal speed wipes the 4 seconds gathered before it, so the next 4 seconds
    // start from nothing and still give no warning.
    EXPECT_FALSE(run(false, 1.1));
    EXPECT_FALSE(run(true, 4));
    // The low spell goes on from the 4 seconds above in steps of one second, and the first level
    // must come within three more.
    for (int second = 0; second < 3 && !settings().isConcealRole(); ++second) run(true, 1);
    EXPECT_TRUE(settings().isConcealRole());
    EXPECT_TRUE(settings().isConcealSceneEff());
    EXPECT_FALSE(settings().isConcealMonster()) << "the first level spares the monsters outside a fight of players";
    EXPECT_FALSE(run(true, 4.5) && settings().isConcealMonster()) << "the second level takes a span of its own";
    EXPECT_TRUE(run(true, 2));
    EXPECT_TRUE(settings().isConcealMonster());
    // After 8 seconds of recovery one of the two levels is still in force; 5 more seconds end it.
    EXPECT_TRUE(run(false, 8)) << "two levels take two spans";
    EXPECT_FALSE(run(false, 5));
    EXPECT_TRUE(settings().isConcealMonster() && settings().isConcealRole()) << "the recovery shows nothing by itself";
}

TEST_F(Concealment, AFullScreenWindowHidesTheWorldAndTheHud) {
    // Opening comes before closing, so the test also leaves the world and the HUD visible.
    for (const bool isOpen : {true, false}) {
        sys::fire(View::IS_SHOW_VIEW, isOpen);
        EXPECT_EQ(concealFlags.FullViewOpen, isOpen);
        EXPECT_NE(sceneCtl().getScene().isVisible(), isOpen);
        EXPECT_NE(sys::LayerManager::instance->getMainUILayer().isVisible(), isOpen);
    }
}

}  // namespace
}  // namespace game
