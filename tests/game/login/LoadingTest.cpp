/*
 * Checks the loading screen and the sheets loaded behind it. setLoadList() starts a list that is
 * worked through one sheet at a time, loadState() tells how far it is, and the screen closes once
 * the load is finished and its own count has run. Closing lets the role into the scene, which the
 * fixture follows by recording the flag of each ENTER_SCENE.
 */
#include "data/cfg/GuideData.h"
#include "data/proto/proto_130.h"
#include "game/guide/GuideCtrl.h"
#include "game/login/LoadingCtrl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/MainRole.h"
#include "support/InGame.h"
#include "sys/CSpriteConst.h"
#include "sys/CSpriteManager.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr const char* kFirst = "res/newui/loading/1.csprite";
constexpr const char* kSecond = "res/newui/loginBg.csprite";
constexpr const char* kThird = "res/newui/roleHead.csprite";

class Loading : public support::LoggedIn {
protected:
    void SetUp() override {
        LoggedIn::SetUp();
        // Empties the preload table, so that the only sheets loaded from it are those a test puts
        // there.
        config::edit(config::GuideData).load = {};
        scope.listen(SceneEvent::ENTER_SCENE, [this](bool isFirst) { entries.push_back(isFirst); });
    }

    static LoadingCtrl& loading() { return *LoadingCtrl::instance; }
    static int requestsFor(const char* path) { return sys::CSpriteManager::instance->getRefCount(path); }

    // Declared before the scope, so it outlives the listener that writes to it.
    std::vector<bool> entries;
    sys::Scope scope;
};

TEST_F(Loading, SheetsLoadInTurnAFailedOneCountsAndAllAreGivenBack) {
    // This row adds a third sheet behind the two listed below.
    config::edit(config::GuideData).load[1] = {{.path = kThird}};
    sys::fire(RoleInfoEvent::RoleRecordRead);
    loading().setLoadList({{.path = "res/absent.csprite"}, {.path = kSecond}});
    // The absent sheet comes first, and the second is not requested until that one is settled.
    EXPECT_EQ(requestsFor(kSecond), 0);

    runUntil([] { return loading().loadState().finished; });
    // The failed sheet counts like the others: absent, kSecond and kThird make 3.
    EXPECT_EQ(loading().loadState().done, 3);
    EXPECT_EQ(loading().loadState().currentPath, kThird);
    // No request is left, yet the sheet is still loaded: giving it back only lets the cache drop
    // it later, as the long wait below shows.
    EXPECT_EQ(requestsFor(kSecond), 0);
    EXPECT_TRUE(sys::CSpriteManager::instance->hasLoaded(kSecond));
    takeMissing();

    advance(sys::CacheType::NORMAL * 3);
    EXPECT_FALSE(sys::CSpriteManager::instance->hasLoaded(kSecond));
    EXPECT_TRUE(sys::CSpriteManager::instance->hasLoaded(kThird));
}

TEST_F(Loading, ANewListReleasesTheOldOneAndDoesNotCountItsCompletion) {
    loading().setLoadList({{.path = kSecond}});
    loading().setLoadList({{.path = kFirst}, {.path = kThird}, {.path = kFirst}});
    EXPECT_EQ(requestsFor(kSecond), 0);
    tick();
    // After one tick at most the first sheet can be done. The dropped kSecond must not add to that
    // if it completes now.
    EXPECT_LE(loading().loadState().done, 1);
}

TEST_F(Loading, TheScreenWaitsForTheLoadAndNeverClosesBeforeItHasCounted) {
    loading().openView(true);
    advance(3);
    // Without a finished load the count stops at 90%, however long it waits.
    EXPECT_EQ(textOf("proText"), "90%");
    shot("Loading");
    // An empty list counts as a finished load.
    loading().setLoadList({});
    runUntil([] { return !loading().isOpenedView(); }, 1);

    // The load is already finished this time, so it is the count alone that keeps the screen open.
    loading().openView(true);
    advance(1);
    EXPECT_TRUE(loading().isOpenedView());
    runUntil([] { return !loading().isOpenedView(); }, 1);
    // Neither was the first entry of a role, for there is none.
    EXPECT_THAT(entries, ElementsAre(true, true));
}

TEST_F(Loading, AChangeOfSceneAsTheScreenClosesStillLetsTheRoleIn) {
    // Shifts the change of scene by 0, 1 and 2 frames from the moment the screen reads 100%, to
    // meet it around its closing.
    for (const int framesLater : {0, 1, 2}) {
        receive(roleInfo());
        runUntil([this] { return isOpen("LoadingUI") && textOf("LoadingUI/proText") == "100%"; });
        tick(framesLater);
        peer().receive(proto::U13001{1002, 1900, 7860});
        advance(3);
        EXPECT_EQ(SceneCtl::instance->getSceneId(), 1002);
        EXPECT_TRUE(MainRole::instance->isEnterScene()) << framesLater;
    }
}

TEST_F(Loading, AMapsPreloadsAreThoseForTheRolesSex) {
    // The row for the other sex stands last, so currentPath would end on kSecond if the rows were
    // not filtered.
    config::edit(config::GuideData).load[kStartMap] = {{.sex = 1, .path = kThird}, {.sex = 0, .path = kSecond}};
    enterWorld();
    EXPECT_EQ(loading().loadState().currentPath, kThird);
}

TEST_F(Loading, ANewRoleIsAnnouncedAtTheCloseAndAgainWhenItLands) {
    GuideCtrl::instance->setCreateRole(true);
    receive(roleInfo());
    runUntil([this] { return !entries.empty(); });
    // The first announcement comes while the scene is still locked; the lock goes with the second.
    EXPECT_TRUE(SceneCtl::instance->isLock());
    finishLoading();
    EXPECT_THAT(entries, ElementsAre(true, false));
    EXPECT_FALSE(SceneCtl::instance->isLock());
}

TEST_F(Loading, ARoleThatCannotDropInDoesNotLeaveTheSceneLocked) {
    GuideCtrl::instance->setCreateRole(true);
    loading().openView(true);
    loading().setLoadList({});
    advance(2);
    EXPECT_FALSE(SceneCtl::instance->isLock()) << "without a role";

    receive(roleInfo());
    runUntil([] { return bool(MainRole::instance); });
    ASSERT_TRUE(loading().isOpenedView());
    // The role has to die after it exists and before the screen closes, which the check above
    // makes sure of.
    MainRole::instance->doDie();
    finishLoading();
    EXPECT_FALSE(SceneCtl::instance->isLock()) << "with a dead one";
}

}  // namespace
}  // namespace game
