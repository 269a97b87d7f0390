/*
 * Stands between the world map window and the walking. Route events from the map are stored and
 * passed on to the window if it is open; requests from the window leave as walks or fly-shoe trips
 * on the map it shows. `_targetId` is set when a walk is started here and emptied when the route
 * is cleaned, and both fire `CHANGE_TARGET` so that listeners read it again.
 */
#include "game/worldmap/WorldMapCtrl.h"

#include "game/base/Notices.h"
#include "game/main/HudRegistration.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/SceneTexts.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"
#include "game/worldmap/WorldMapEvent.h"
#include "game/worldmap/WorldMapTexts.h"
#include "game/worldmap/WorldMapView.h"

namespace game {
namespace {

const sys::ModuleRegistration<WorldMapCtrl> kModule("worldmap");
/// The small map in the corner of the main screen opens the world map.
const HudActionRegistration kOpenMap(HudSlot::MapPanel, "openMap", [] { WorldMapCtrl::instance->openView(); });

}  // namespace

void WorldMapCtrl::init() {
    listen(MapEvent::MAP_FIND_WAY_PATH, &WorldMapCtrl::drawSmallMapPath);
    listen(MapEvent::MAP_CLEAN_WAY_PATH, &WorldMapCtrl::cleanMapPath);
    listen(SceneEvent::TRAVEL_BEGUN, &WorldMapCtrl::closeView);
}

void WorldMapCtrl::clean() {
    _targetId.reset();
}

void WorldMapCtrl::openView() {
    // A locked scene refuses silently, a map without a small map with a notice.
    if (SceneCtl::instance->isLock()) return;
    if (!MapCtl::instance->hasSmallMap(MapCtl::instance->curId())) return showNotice(WorldMapTexts::kNoSmallMap);
    view<WorldMapView>().open();
}

void WorldMapCtrl::closeView() {
    view<WorldMapView>().close();
}

void WorldMapCtrl::drawSmallMapPath(const std::vector<engine::Vec2>& route) {
    // Stored even when no window is open, so that one opened later can still get the route.
    _lastData = route;
    if (WorldMapView* open = shown<WorldMapView>()) open->createPath(route);
}

void WorldMapCtrl::cleanMapPath() {
    _lastData.reset();
    // Emptied before the event below, whose listeners ask `getTargetId`.
    _targetId.reset();
    if (WorldMapView* open = shown<WorldMapView>()) open->cleanMapPath();
    sys::fire(WorldMapEvent::CHANGE_TARGET);
}

void WorldMapCtrl::findWay(Target, int targetId, engine::Vec2 pos) {
    // Tested before the request is remembered, so one refused by the lock can be repeated.
    if (SceneCtl::instance->isLock()) return;
    // Both parts must match: the same point with another target id passes. `_prevSceneId` holds
    // that target id and starts empty, so the first request passes even at the position `_prevPos`
    // starts with.
    if (pos == _prevPos && targetId == _prevSceneId) return;
    // Set before the refusals below, so that a refused request blocks its repeat too.
    _prevPos = pos;
    _prevSceneId = targetId;

    const int mapId = shownMapId();
    // The position is in pixels and the no-walk test in grid cells. The map tested is the one
    // shown, which need not be the role's.
    if (MapCtl::instance->isInNoWalkArea(GridPos::ofPixel(pos), mapId)) return showNotice(SceneTexts::kCannotWalkThere);
    if (!MainRole::instance || MainRole::instance->isJump()) return;
    // Set before the event, so that the icon of this target finds its own id and stays.
    _targetId = targetId;
    sys::fire(WorldMapEvent::CHANGE_TARGET);
    OperateCtl::instance->doFindWayToScenePos(mapId, pos);
}

int WorldMapCtrl::shownMapId() const {
    const WorldMapView* open = shown<WorldMapView>();
    return open ? open->getCurSceneId() : MapCtl::instance->curId();
}

void WorldMapCtrl::flyToTarget(engine::Vec2 pos) {
    SceneCtl::instance->sendFlyShoes(shownMapId(), pos);
    cleanMapPath();
}

}  // namespace game
