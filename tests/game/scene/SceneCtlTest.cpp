/*
 * Takes the client into the world, from one scene to another and through taps and swipes on the
 * ground. EnteringTheWorld starts from a login and sends the role information itself, so it can
 * act in the middle of loading; World starts inside a scene. The tests let time pass after each
 * action and then read the scene's effects, the text on screen, the figures or the messages sent.
 * Expected values depend on the order of steps, because selections and words on screen carry over
 * from one step to the next.
 */
#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "data/proto/proto_110.h"
#include "data/proto/proto_130.h"
#include "data/table/Table.h"
#include "game/base/GameState.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/effect/Effect.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/Scene.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/camera/CameraCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/Finger.h"
#include "support/InGame.h"
#include "sys/CSpriteManager.h"
#include "sys/EventManager.h"
#include "sys/TimerManager.h"

namespace game {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kOtherMap = 1002;

size_t countNodes(const engine::Node& node) {
    // The node itself counts, so a leaf gives 1 and a parent with two leaves gives 3.
    size_t count = 1;
    for (const auto& child : node.getChildren()) count += countNodes(*child);
    return count;
}

using EnteringTheWorld = support::LoggedIn;

TEST_F(EnteringTheWorld, LeadsThroughLoadingToADropInThatLocksTheScene) {
    std::vector<std::string> heard;
    sys::Scope listening;
    // Listening has to start before the role information arrives, or the first change, from 0 to
    // the start map, would be missed.
    listening.listen(SceneEvent::CHANGE_SCENE,
                     [&](int from, int to) { heard.push_back(fmt::format("{}>{}", from, to)); });
    listening.listen(SceneEvent::ENTER_SCENE, [&](bool isFirst) { heard.emplace_back(isFirst ? "first" : "again"); });

    receive(roleInfo());
    EXPECT_TRUE(hasSent<P12046>());
    // The main role does not exist at first, so the pointer is tested before its state.
    runUntil([] { return MainRole::instance && MainRole::instance->isIn(LtStateType::ENTER); });
    EXPECT_TRUE(hasSent<P13002>());
    EXPECT_TRUE(SceneCtl::instance->isLock());
    // ENTER_SCENE is still to come at this point: it is announced only once the drop-in is over.
    EXPECT_THAT(heard, ElementsAre("0>1001"));

    finishLoading();
    EXPECT_FALSE(SceneCtl::instance->isLock());
    changeScene(kOtherMap);
    EXPECT_THAT(heard, ElementsAre("0>1001", "first", "1001>1002", "again"));
}

TEST_F(EnteringTheWorld, FiguresComeAndGoWhileItLoadsButASceneChangeIsDropped) {
    const MonsterInfo stays = monsterInfo(10101), leaves = monsterInfo(10101), dies = monsterInfo(10101);
    peer().receive(roleInfo());
    peer().receive(U13027{{stays, leaves, dies}});
    peer().receive(U13026{leaves.id});
    peer().receive(U13030{dies.id});
    // This change arrives while the start map is still loading and has no effect; the scene id
    // checked below stays that of the start map.
    receive(U13001{kOtherMap, 1900, 7860});
    finishLoading();

    EXPECT_EQ(SceneCtl::instance->getSceneId(), kStartMap);
    // Of the three monsters one is removed by U13026 and one dies by U13030, which leaves the
    // first.
    ASSERT_EQ(LivethingCtl::instance->getMonsterList().size(), 1u);
    EXPECT_EQ(LivethingCtl::instance->getMonsterList()[0]->getRid(), stays.id);
}

TEST_F(EnteringTheWorld, ARestartInTheMiddleOfLoadingLeavesNothingBehind) {
    peer().receive(roleInfo({{"map_base_id", 1114}, {"x", 1180}, {"y", 580}}));
    peer().receive(U13025{monsterInfo(10101)});
    // A scene id other than 0 shows that loading has begun, so the restart falls in the middle of
    // it.
    runUntil([] { return SceneCtl::instance->getSceneId() != 0; });
    GameState::instance->changeState(GameState::State::RESTART);
    // The second gives work that was under way time to finish, so a figure it created too late
    // would be counted.
    advance(1);

    EXPECT_EQ(LivethingCtl::instance->getObjCount(), 0u);
    EXPECT_EQ(MainRoleVo::instance->role_lev, kRoleLev);
}

class World : public support::InGame {
protected:
    /// The ids of the effects that lie on the ground or float above it.
    static std::vector<int> sceneEffects() {
        std::vector<int> ids;
        // The ground layer is read before the upper one, so the ids are in order of layer and not
        // of distance or age.
        for (const engine::Node* layer : {&sceneCtl().getDownEffLayer(), &sceneCtl().getUpEffLayer()}) {
            for (const auto& child : layer->getChildren())
                ids.push_back(engine::checkedCast<Effect>(*child).getEffId());
        }
        return ids;
    }

    // Turns on many extras at once, so that one player brings a mount, weapon, wings and several
    // followers, all of which have to be released with it.
    PlayerInfo richPlayer(Vec2 offset) {
        PlayerInfo player = playerInfo(offset);
        player.status_steed = SteedStatus::MOUNT;
        player.skin_steed = 2001;
        player.skin_weapon = 3001;
        player.skin_wing = 4001;
        player.skin_pet = 5001;
        player.name_pet = "团子";
        player.skin_fabao = 6001;
        player.child_skin = 8501;
        player.child_name = "阿宝";
        player.toy_skin = 10001;
        player.guild_name = "青云门";
        player.guild_job = 1;
        return player;
    }
};

TEST_F(World, ASceneWithoutARowOrAGridIsRefused) {
    // A handle and not a reference, because a change that was wrongly accepted could destroy this
    // figure.
    const engine::Handle<MainRole> figure = role();
    receive(U13001{4'000'000'000, 1, 1});
    receive(U13001{1003, 1, 1});
    receive(roleInfo({{"map_base_id", 77}}));

    // The same object has to be there still, and the record must not have taken the map id 77 from
    // the role information.
    EXPECT_EQ(figure, &role());
    EXPECT_EQ(roleVo().map_base_id, kStartMap);
}

TEST_F(World, NothingOfTheOldSceneRemainsAfterAChange) {
    // Puts the counts into one string, so that a single comparison covers them and a failure shows
    // which one grew.
    const auto holdings = [&] {
        // Five seconds let short timers, effects and loading run out before the count.
        advance(5);
        // Only tiles that were not cached have shown the small map in their place.
        const sys::CSpriteManager& sheets = *sys::CSpriteManager::instance;
        // How many tiles were cached differs between two visits, so the references to the small
        // map are subtracted from the requests.
        const int standIns = sheets.getRefCount("res/maps/smallMap/1001.csprite");
        return fmt::format("{} figures, {} nodes, {} timers, {} listeners, {} loops, {} sheets",
                           figures().getObjCount(), countNodes(sceneCtl().getScene()),
                           sys::TimerManager::instance->getLiveCount(), sys::EventManager::instance->getListenerCount(),
                           sys::FrameRunner::instance->getCount(),
                           static_cast<int>(sheets.getRequestCount()) - standIns);
    };
    // The baseline is taken after a change to the same map and place as at the end, so both counts
    // follow the same path.
    changeScene(kStartMap, kStartPos);
    const std::string untouched = holdings();

    changeScene(1114);
    Role& player = addPlayer(richPlayer({-300, 0}));
    receive(U13025{monsterInfo(kDoor, {500, 0})});
    for (const int kind : {kGatherable, kShowMonster, kRobot, kVirtualRole}) addMonster(kind);
    figures().setSelectTar(&addMonster(kBoss));
    // The id is copied, since the monster may be gone when the messages below refer to it.
    const Int64 dying = addMonster(kMonster).getRid();
    advance(2);
    player.addBubble("再会");
    CameraCtl::instance->shakeCam(2);
    // From here on things are left half done on purpose: a jump, a change of attributes, a death
    // and two players just arriving. The scene changes while they are under way.
    peer().receive(U13012{player.getRid(), MoveType::JUMP, {{1400, 600}}});
    peer().receive(U13043{dying, {{103, 9999}}});
    receive(U13030{dying});
    peer().receive(U13023{{playerInfo(), playerInfo()}});
    changeScene(kStartMap, kStartPos);

    EXPECT_EQ(holdings(), untouched);
    // The numbering of figures starts again with the new scene, and the main role is the first.
    EXPECT_EQ(role().getObjId(), 1);
    EXPECT_EQ(figures().getSelectTar(), nullptr);
}

TEST_F(World, EveryMapCanBeEntered) {
    for (const auto& [mapId, row] : config::MapData.scene) {
        // Maps that would be refused are passed over, as a change to them would leave the old
        // scene in place.
        if (!SceneCtl::canEnter(mapId)) continue;
        changeScene(mapId);
        EXPECT_EQ(sceneCtl().getSceneId(), mapId);
        EXPECT_TRUE(CameraCtl::instance->getView().contains(role().getPixelPos())) << mapId;
    }
}

TEST_F(World, TheRingTellsFriendEnemyAndBossAndFollowsItsTarget) {
    Role& player = addPlayer({-250, -100});
    LivethingObj& monster = addMonster(kMonster, {100, -150});
    // The player comes last, so it is still the target when the checks after the loop need it.
    const std::pair<LivethingObj*, int> rings[] = {
        {&addMonster(kBoss, {330, 0}), 20032}, {&monster, 20031}, {&player, 20030}};
    for (const auto& [target, ring] : rings) {
        figures().setSelectTar(target);
        // One ring exactly: this also shows that the ring of the target before is gone.
        EXPECT_THAT(sceneEffects(), ElementsAre(ring));
        advance(0.3);
        shot(fmt::format("ring{}", ring));
    }

    // Under KILL_ALL the selected player counts as an enemy. Its ring changes from 20030 to 20031
    // without being selected again.
    setAttr("pk_mod", static_cast<int>(PKModelType::KILL_ALL));
    EXPECT_THAT(sceneEffects(), ElementsAre(20031));
    setAttrs(player.getRid(), {{"x", 3100}});
    EXPECT_EQ(sceneCtl().getDownEffLayer().getChildren().at(0)->getPosition().x, 3100);

    // When the target leaves, both its ring and the selection have to go.
    receive(U13022{player.getRid()});
    EXPECT_THAT(sceneEffects(), IsEmpty());
    EXPECT_EQ(figures().getSelectTar(), nullptr);
}

TEST_F(World, SceneryShowsOnlyInViewAndHidesWithoutTheJumpLinks) {
    const engine::Rect view = CameraCtl::instance->getView();
    const int edge = static_cast<int>(view.minX()), y = static_cast<int>(view.center().y);
    // The two effects test the left edge of the view: one pixel inside is shown, exactly on the
    // edge is not. The tables are edited first, because the scene is entered with them below.
    config::edit(config::MapData).effect[kStartMap] = {{1, 20030, edge + 1, y}, {2, 20031, edge, y}};
    config::edit(config::MapData).jumppos[kStartMap] = {
        {.id = 1, .map_id = kStartMap, .fx = 100, .fy = 100, .tx = edge + 300, .ty = y, .action = 1, .model = 20032}};
    changeScene(kStartMap, kStartPos);
    advance(0.5);
    EXPECT_THAT(sceneEffects(), testing::UnorderedElementsAre(20030, 20032));

    // Concealing takes away the scenery 20030 but not the jump link 20032, which a player needs to
    // find the way.
    ConcealCtrl::instance->conceal(ConcealType::SCENE_EFF, true);
    advance(0.5);
    EXPECT_THAT(sceneEffects(), ElementsAre(20032));

    // Moving the role takes the view along, and the link is then out of sight as well.
    receive(U13013{1580, 5820});
    advance(0.5);
    EXPECT_THAT(sceneEffects(), IsEmpty());
}

TEST_F(World, TheStartMapHasScenery) {
    // The place is read from the table, so the test follows the map's own first effect.
    const config::SceneEffect& glints = config::MapData.effect.at(kStartMap).front();
    changeScene(kStartMap, Vec2(glints.x + 160, glints.y - 60));
    advance(1);
    EXPECT_THAT(sceneEffects(), testing::Contains(glints.eff_id));
    shot("scenery");
}

TEST_F(World, ATapOnBlockedGroundSaysSoUnlessItIsASwipeOrTheSceneIsLocked) {
    const std::string refusal = config::lang[603];
    receive(U13013{20, 20});
    const Vec2 blocked{400, 100};

    // The tap falls between lock and unlock, and has to be dropped, not kept for later.
    sceneCtl().setLock();
    support::tapAt(blocked);
    sceneCtl().unLock();
    // A drag of 81 pixels is a swipe and one of 80 still counts as a tap. The silent cases come
    // first, because the refusal would otherwise already be on screen.
    support::drag(blocked + Vec2{0, 81}, blocked);
    advance(0.3);
    EXPECT_THAT(screenText(), Not(HasSubstr(refusal)));

    support::drag(blocked + Vec2{0, 80}, blocked);
    advance(0.3);
    EXPECT_THAT(screenText(), HasSubstr(refusal));
}

TEST_F(World, ATapWalksThereButOnlyWarnsAtFirstDuringAutomaticBattle) {
    const Vec2 offset{-120, 0};
    const Vec2 point = figures().getWorldPos() + offset;
    OperateCtl::instance->doHang();
    // The first tap only warns. The second comes 5.1 seconds later, when that warning has lapsed,
    // so it warns again. The third follows after 4 seconds, in time to count as confirmation.
    for (const double pause : {5.1, 4.0}) {
        support::tapAt(point);
        advance(pause);
        EXPECT_TRUE(OperateCtl::instance->isHang());
    }

    // The role may have moved while fighting, so the point is worked out afresh from the map
    // position and the camera.
    support::tapAt(kStartPos + offset - CameraCtl::instance->getMapCamPos());
    advance(3);
    EXPECT_FALSE(OperateCtl::instance->isHang());
    EXPECT_EQ(role().getGridPos(), GridPos::ofPixel(kStartPos + offset));
}

TEST_F(World, SwipesGoUpFromTheGroundToTheChassisAndDownAgain) {
    const auto swipe = [&](float rise) {
        support::drag({300, 300}, {300, 300 + rise});
        advance(2);
    };
    swipe(100);
    // A swipe up on foot only sends a request with status 1; the mount appears when the attributes
    // below play the server's answer.
    EXPECT_EQ(sent<P11009>().status, 1);
    setAttrs({{"skin_steed", 2001}, {"status_steed", SteedStatus::MOUNT}});
    advance(2);
    swipe(100);
    // With the mount there, the same swipe goes one level higher and sends the role to the
    // chassis.
    EXPECT_TRUE(role().isOnChassis());
    // One swipe down from the chassis is enough to ask for dismounting, with status 0.
    swipe(-100);
    EXPECT_EQ(sent<P11009>().status, 0);
}

TEST_F(World, ShowsAllItsKindsTogether) {
    setAttrs({{"skin_weapon", 3002}, {"skin_wing", 4002}, {"skin_pet", 5002}});
    addPlayer(richPlayer({-330, -150}));
    PlayerInfo woman = playerInfo({-420, 160});
    woman.sex = 0;
    woman.sit = 1;
    addPlayer(woman);
    PlayerInfo rider = playerInfo({60, -220});
    rider.sex = 0;
    rider.status_steed = SteedStatus::MOUNT;
    rider.skin_steed = 2101;
    rider.skin_weapon = 3002;
    rider.skin_wing = 4002;
    addPlayer(rider);
    addNpc(5101, {-130, 200});
    addMonster(kGatherable, {120, 210});
    receive(U13025{monsterInfo(kDoor, {480, 230})});
    addMonster(kMonster, {220, -170});
    figures().setSelectTar(&addMonster(kBoss, {430, -60}));
    advance(3);
    shot("world");

    // The pet's and the child's names are those that richPlayer gives.
    for (const char* name : {kRoleName, "团子", "阿宝", "灵气之泉"}) EXPECT_THAT(screenText(), HasSubstr(name));
}

}  // namespace
}  // namespace game
