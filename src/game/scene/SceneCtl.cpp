/*
 * Takes the world through its life: `enterScene` switches the game to the loading state,
 * `loadScene` fills the scene node, `startScene` adds the player's figure and runs it, and
 * `stopScene` empties it again. `_sceneId` and `_isStarted` record the stage reached, and the
 * other methods and the layer getters rest on them or on the scene node made in `init`. Server
 * messages drive the changes of map and keep the player's record and the list of merged servers up
 * to date.
 */
#include "game/scene/SceneCtl.h"

#include "data/map/MapConfig.h"
#include "data/proto/proto_130.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "game/base/GameState.h"
#include "game/base/Hud.h"
#include "game/scene/MainRoleSync.h"
#include "game/scene/MapPos.h"
#include "game/scene/ObjectMessages.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/RoleInfoMessages.h"
#include "game/scene/Scene.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/SceneGuide.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/AudioManager.h"
#include "sys/Globals.h"
#include "sys/LayerManager.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

const sys::ModuleRegistration<SceneCtl> kModule("scene");

// The `res` of U13003 that means success.
constexpr int kEntered = 1;

}  // namespace

// The scene node is made first and hangs in the scene layer; this class keeps only a handle to it.
// The three helper modules are owned by this controller's scope.
void SceneCtl::init() {
    _scene = sys::LayerManager::instance->getSceneLayer().add<Scene>();
    scope().own(sys::makeModule<MainRoleSync>());
    scope().own(sys::makeModule<RoleInfoMessages>());
    scope().own(sys::makeModule<ObjectMessages>());
    registerGameNetCallback(&SceneCtl::onChangeSceneCb, MessageReach::Scene);
    registerGameNetCallback(&SceneCtl::onEntSceneCb);
    registerGameNetCallback(&SceneCtl::onSyncMergeServerList);
    registerGameNetCallback(&SceneCtl::onFlyShoes);
}

void SceneCtl::clean() {
    _isStarted = false;
    if (_scene) _scene->clean();
}

// Takes the id at the server's full width, so that it is checked before a caller narrows it to
// int. The file is looked for only when the row exists, and the log names whichever is lacking.
bool SceneCtl::canEnter(int64_t mapId) {
    const config::SceneRow* row = config::MapData.scene.find(mapId);
    if (row && engine::Files::instance->exists(config::MapConfig::pathOf(row->id))) return true;
    engine::logError("the scene {} has no {}", mapId, row ? "walk grid" : "row in the map table");
    return false;
}

LoadList SceneCtl::loadScene(int mapId, engine::Vec2 pos) {
    // Checked before anything is stopped, so a refused map leaves the present scene running and
    // returns an empty list.
    if (!canEnter(mapId)) return {};
    // Fresh role information can overtake a load that is under way.
    if (_sceneId != 0) stopScene();
    _sceneId = mapId;
    return _scene->loadScene(mapId, pos);
}

void SceneCtl::startScene() {
    // Without this test a second call would make a second player's figure.
    if (_sceneId == 0 || _isStarted) return;
    // Must precede `start`, which needs the player's figure.
    createMainRole();
    _scene->start();
    _isStarted = true;
    sendGameNetProto(proto::P13002{});
}

void SceneCtl::stopScene() {
    // The id drops to 0 before the teardown, so code that asks for it meanwhile already finds no
    // map. Call this only with a scene loaded: a second call in a row would overwrite the previous
    // id with 0.
    _preSceneId = std::exchange(_sceneId, 0);
    LivethingCtl::instance->cleanSelectTar();
    Hud::hideGatherBar();
    sys::AudioManager::instance->stopBgMusic();
    _scene->leaveScene();
    _isStarted = false;
}

Scene& SceneCtl::getScene() const {
    return *_scene;
}

void SceneCtl::setSceneShow(bool visible) {
    if (_scene) _scene->setVisible(visible);
}

engine::Node& SceneCtl::getUpEffLayer() const {
    return _scene->getUpEffLayer();
}

engine::Node& SceneCtl::getDownEffLayer() const {
    return _scene->getDownEffLayer();
}

engine::Node& SceneCtl::getBloodLayer() const {
    return _scene->getBloodLayer();
}

// The latest call decides whether the lock view shows; the lock itself is set either way.
void SceneCtl::setLock(bool showLockView) {
    _lock = true;
    Hud::setLockView(showLockView);
}

void SceneCtl::unLock() {
    _lock = false;
    Hud::setLockView(false);
}

// A map that cannot be entered is dropped before the figure is touched. `RoleDataInited` comes
// last, when the record already holds the new map and position.
void SceneCtl::onChangeSceneCb(const proto::U13001& change) {
    if (!MainRole::instance || !canEnter(change.map_base_id)) return;
    MainRole::instance->doIdle();
    sys::fire(SceneEvent::CHANGE_SCENE_ORDERED, static_cast<int>(change.map_base_id));
    enterScene(static_cast<int>(change.map_base_id), toMapPos(change.x, change.y));
    sys::fire(RoleInfoEvent::RoleDataInited);
}

void SceneCtl::enterScene(int mapId, engine::Vec2 pos) {
    // Loading itself is left to the state, which is handed the map and the position.
    GameState::instance->changeState(GameState::State::LOADING, {mapId, pos});
    // Only now, because the figure that has just ended may have written its last position into the record.
    MainRoleVo& vo = *MainRoleVo::instance;
    vo.map_base_id = mapId;
    vo.x = static_cast<int>(pos.x);
    vo.y = static_cast<int>(pos.y);
}

void SceneCtl::announceEntry() {
    // The braces copy the flag, so the event carries its value from before the next line clears
    // it.
    sys::fire(SceneEvent::ENTER_SCENE, bool{_isFirstEnterScene});
    _isFirstEnterScene = false;
}

void SceneCtl::onEntSceneCb(const proto::U13003& entry) {
    // `map_id` is taken only from a successful entry; `map_base_id` was already set by
    // `enterScene`.
    if (entry.res == kEntered && MainRole::instance) MainRoleVo::instance->map_id = entry.map_id;
}

void SceneCtl::resetRolePos(engine::Vec2 pos) {
    MainRole* role = MainRole::instance.get();
    if (!role || !role->isInScene() || role->isDoubleSteed()) return;
    if (globals.IS_EXAMINE && SceneGuide::isCreateRole()) return;
    // Running actions are stopped first, or a movement under way could carry the figure off from
    // the new position.
    role->getLayer().stopAllActions();
    // An attack is not cut short by standing; the figure is moved all the same.
    if (!role->isAttack()) role->doStand();
    role->setPixelPos(pos);
}

void SceneCtl::sendObjId(Int64 id) {
    sendGameNetProto(proto::P13000{.id = id});
}

void SceneCtl::reqRoleInfo(int key) {
    sendGameNetProto(proto::P12000{.key = proto::fit(key)});
}

void SceneCtl::requestMergeServerList() {
    sendGameNetProto(proto::P12046{});
}

void SceneCtl::onSyncMergeServerList(const proto::U12047& servers) {
    // Each message replaces the whole list, so a repeated answer adds no duplicates.
    _mergedServers.clear();
    for (const auto& server : servers.list) _mergedServers.push_back(server.id);
}

// The player's own server is compared directly, so the answer holds for it even before the merged
// list has arrived. Without a player's record only the list counts.
bool SceneCtl::checkSameServerByRid(Int64 rid) const {
    const int64_t srvId = util::Tools::getSrvIdByRid(rid);
    return (MainRoleVo::instance && srvId == MainRoleVo::instance->srv_id) || isSameServer(srvId);
}

bool SceneCtl::isSameServer(int64_t srvId) const {
    return std::ranges::find(_mergedServers, srvId) != _mergedServers.end();
}

}  // namespace game
