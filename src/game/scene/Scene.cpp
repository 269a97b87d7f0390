/*
 * Holds the layers of the map and runs the scene's frame loop. loadScene() sets up the logic, the
 * effect tables and the camera, and returns the sheets to load; start() then lets the camera
 * follow the role and begins the loop. leaveScene() undoes all this, and loadScene() relies on
 * that cleanup when the next map comes. Scenery and jump effects are added and removed as their
 * places enter and leave the camera's view, while the ring under the selected figure moves every
 * frame.
 */
#include "game/scene/Scene.h"

#include "engine/base/Error.h"
#include "engine/input/TouchDispatcher.h"
#include "game/conceal/ConcealCtrl.h"
#include "game/effect/EffectCtl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/SceneLogic.h"
#include "game/scene/SceneTouch.h"
#include "game/scene/StatueCtrl.h"
#include "game/scene/camera/CameraCtl.h"
#include "game/scene/livething/LivethingCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/logic/BaseSceneLogic.h"
#include "game/scene/map/Map.h"
#include "game/scene/map/MapCtl.h"
#include "util/ScriptProfiler.h"

namespace game {
namespace {

using engine::Vec2;

constexpr unsigned kViewCheckFrames = 16;

constexpr int kFriendRing = 20030;
constexpr int kEnemyRing = 20031;
constexpr int kBossRing = 20032;

bool isStrictlyInside(Vec2 point, const engine::Rect& view) {
    // A point exactly on the border counts as outside.
    return point.x > view.minX() && point.x < view.maxX() && point.y > view.minY() && point.y < view.maxY();
}

int ringOf(const LivethingObj& obj) {
    // Asked first, so a boss gets its own ring whether or not it is an enemy.
    if (obj.isBoss()) return kBossRing;
    return obj.isEnemy() ? kEnemyRing : kFriendRing;
}

}  // namespace

// Members are built in the order of their declaration in the class, not of this list, so moving a
// declaration changes the order in which the layers are made.
Scene::Scene()
    : _map(MapCtl::instance->createMap(*this)),
      _downEff(add()),
      _objLayer(LivethingCtl::instance->createLayer(*this)),
      _upEff(add()),
      _bloodLayer(add()) {
    setCameraMask(engine::CameraMask::DEFAULT);
    _map.attach(engine::TouchListener{
        // The second tap of a double tap on a window's close button is no tap on the ground that the window hid,
        // whatever the window and however it closed.
        .began =
            [](const engine::Touch& touch) {
                return !engine::TouchDispatcher::instance->followsVanishedTap(touch.start);
            },
        .ended = [this](const engine::Touch& touch) { onGroundTouched(touch, _map); }});
}

Scene::~Scene() = default;

LoadList Scene::loadScene(int mapId, Vec2 pos) {
    const config::SceneRow& row = config::MapData.scene.at(mapId);
    const config::MapConfig& grid = MapCtl::instance->getMapConfig(mapId);

    _sceneLogic = SceneLogic::create(row.type);
    // The logic is stored before it is entered, and a failure in enter() does not stop the map
    // from loading.
    engine::guarded([&] { _sceneLogic->enter(mapId, SceneCtl::instance->getPerSceneId()); });
    // A map without effects leaves _sceneEffCfg untouched, so leaveScene() must have emptied it,
    // or the last map's scenery would show here.
    if (const auto* effects = config::MapData.effect.find(mapId)) _sceneEffCfg = *effects;
    _jumpEffCfg = MapCtl::instance->getJumpEffList(mapId);

    CameraCtl& camera = *CameraCtl::instance;
    // Without an area of its own, the scene lets the camera range over the whole map. The position
    // must be set before getMapCamPos() is read below, so that the first sheets are those around
    // the entry point.
    camera.start(row.area ? engine::Rect(*row.area) : engine::Rect{{}, {grid.width, grid.height}});
    camera.setCamPos(pos);
    return MapCtl::instance->loadMap(mapId, camera.getMapCamPos());
}

void Scene::start() {
    // The player's figure must exist by now, as the pointer is used without a test.
    CameraCtl::instance->setFollowState(*MainRole::instance);
    _running.runEveryFrame(*this);
}

void Scene::leaveScene() {
    // The frame loop ends first, so that it cannot run on a scene that is half taken down.
    stop();
    // The logic is moved out before leave() runs, so a second call, as from clean(), finds none
    // and does not leave twice.
    if (const auto logic = std::move(_sceneLogic)) engine::guarded([&] { logic->leave(); });
    // The figures go first, so that nothing that their states leave behind outlasts the scene.
    LivethingCtl::instance->clearAll();
    setSelectedObj(nullptr);
    sys::fire(SceneEvent::LEAVE_SCENE);
    removeAllSceneEff();
    for (Node* layer : {&_downEff, &_objLayer, &_upEff, &_bloodLayer}) layer->removeAllChildren();
    // The map controller may already be gone when the scene is torn down.
    if (MapCtl::instance) MapCtl::instance->leaveMap();
    CameraCtl::instance->stop();
    _sceneEffCfg = {};
    _jumpEffCfg.clear();
}

void Scene::clean() {
    leaveScene();
    removeFromParent();
}

void Scene::loop(float dt, double ct) {
    PROFILE_SCOPE();
    CameraCtl& camera = *CameraCtl::instance;
    // The order matters: the figures move, the camera follows them, and the map is drawn for the
    // camera's new place. Updating the map earlier would leave it a frame behind.
    LivethingCtl::instance->loop(dt, ct);
    camera.loop(ct);
    _map.update(camera.getMapCamPos(), camera.isShakeing());
    if (_sceneLogic) _sceneLogic->loop();

    // Runs at counts 0, 16, 32 and so on, so an effect may appear up to 15 frames after its place
    // comes into view.
    if (_stepTimes++ % kViewCheckFrames == 0) {
        const engine::Rect view = camera.getView();
        checkSceneEff(view);
        checkJumpPointEff(view);
        StatueCtrl::instance->checkStatueShow(view);
    }
    updateSelectEffPos();
}

void Scene::checkSceneEff(const engine::Rect& view) {
    // Effects already playing are not removed by this return; MainRoleSync clears them when
    // concealment begins.
    if (ConcealCtrl::instance->isConcealSceneEff()) return;
    for (const config::SceneEffect& row : _sceneEffCfg) {
        const EffKey key{EffSource::SCENERY, row.id};
        if (const Vec2 pos{row.x, row.y}; isStrictlyInside(pos, view)) {
            addSceneEff(key, row.eff_id, pos);
        } else {
            removeSceneEff(key);
        }
    }
}

void Scene::checkJumpPointEff(const engine::Rect& view) {
    // A link has one key and so one effect for its two ends: at the start if that is in view,
    // otherwise at the end. With both in view the start wins.
    for (const config::JumpLink& link : _jumpEffCfg) {
        const EffKey key{EffSource::JUMP_LINK, link.id};
        if (const Vec2 from{link.fx, link.fy}; isStrictlyInside(from, view)) {
            addSceneEff(key, link.model, from);
        } else if (const Vec2 to{link.tx, link.ty}; isStrictlyInside(to, view)) {
            addSceneEff(key, link.model, to);
        } else {
            removeSceneEff(key);
        }
    }
}

void Scene::addSceneEff(EffKey key, int effId, Vec2 pos) {
    // The check repeats for as long as the place is in view, and without this test each pass would
    // start another copy.
    if (_sceneEffList.contains(key)) return;
    // An effect that could not be played is not recorded, so the next check tries again.
    if (const auto effect = EffectCtl::playNormalEff(effId, {.position = pos})) _sceneEffList.emplace(key, effect);
}

void Scene::setSelectedObj(LivethingObj* obj) {
    _curSelectTar = obj;
    // The old ring goes even when the same figure is chosen again. The new one is picked from the
    // figure's standing at this moment, so a change between friend and enemy shows only after
    // another call. Null just clears the selection.
    _selectEff.reset();
    if (obj) _selectEff = EffectCtl::playNormalEff(ringOf(*obj), {.position = obj->getPixelPos()});
}

void Scene::updateSelectEffPos() {
    // If either the figure or its ring is gone, the other is dropped too, so no ring stays on the
    // ground without a target.
    if (_curSelectTar && _selectEff) {
        _selectEff->setPosition(_curSelectTar->getPixelPos());
    } else {
        setSelectedObj(nullptr);
    }
}

}  // namespace game
