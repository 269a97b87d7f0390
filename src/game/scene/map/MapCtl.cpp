/*
 * Answers questions about maps from the configuration tables and from the walk grids, which
 * `getMapConfig` loads and caches with the jump links merged in. Cell and area checks come down to
 * `getGridInfo`, while the barrier check reads the grid directly. An absent map id stands for
 * `_curId`, which `loadMap` sets and `leaveMap` keeps, so queries still work between two maps.
 * `createMap` has to come before `loadMap`, which otherwise returns an empty list.
 */
#include "game/scene/map/MapCtl.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/conceal/ConcealEvent.h"
#include "game/scene/GridPath.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/Map.h"
#include "game/scene/map/MapEvent.h"

namespace game {

using config::LinkType;
using config::MapConfig;
using config::MapData;
using engine::Vec2;

namespace {

const sys::ModuleRegistration<MapCtl> kMapCtlModule("map");

constexpr int kRandomPosDraws = 16;

// A map without jump links gives an empty span, so callers can loop without a check.
std::span<const config::JumpLink> jumpLinksOf(int mapId) {
    if (const auto* links = MapData.jumppos.find(mapId)) return *links;
    return {};
}

}  // namespace

void MapCtl::clean() {
    leaveMap();
    if (_map) _map->removeFromParent();
}

Map& MapCtl::createMap(engine::Node& parent) {
    if (!_map) _map = parent.add<Map>();
    return *_map;
}

LoadList MapCtl::loadMap(int mapId, Vec2 camPos) {
    if (!_map) return {};
    // Built before `leaveMap`, so that a throw leaves the old map current and on screen.
    const MapVo mapVo = MapVo::create(mapId);

    leaveMap();
    // Set before `MAP_CHANGE` fires, because a listener that asks without a map id is answered for
    // `_curId`.
    _curId = mapId;
    LoadList preloads = _map->loadMap(mapVo, camPos);
    sys::fire(MapEvent::MAP_CHANGE, mapId);
    // `leaveMap` has ended the previous listener, so repeated loads do not stack them.
    _whileLoaded.listen(ConcealEvent::SCENE_EFF, [this] { concealSceneEff(); });
    _isLoaded = true;
    return preloads;
}

void MapCtl::leaveMap() {
    _isLoaded = false;
    _whileLoaded.end();
    if (_map) _map->leaveMap();
}

void MapCtl::concealSceneEff() {
    if (_map) _map->concealSceneEff();
}

const config::SceneRow* MapCtl::getMapData(MapId mapId) const {
    // A given 0 is taken as it is; only an absent id means the current map.
    return MapData.scene.find(mapId.value_or(_curId));
}

bool MapCtl::isMapType(SceneType type, MapId mapId) const {
    const config::SceneRow* scene = getMapData(mapId);
    return scene && scene->type == type;
}

bool MapCtl::isAnyOf(std::span<const SceneType> types) const {
    return std::ranges::any_of(types, [this](SceneType type) { return isMapType(type); });
}

int MapCtl::getLimitLev(MapId mapId) const {
    const config::SceneRow* scene = getMapData(mapId);
    return scene ? scene->lev : 0;
}

bool MapCtl::isLimitLev(MapId mapId) const {
    // Needs the role's record to exist. A map without a row has the limit 0, which no level of 0
    // or more falls below.
    return MainRoleVo::instance->role_lev < getLimitLev(mapId);
}

int MapCtl::getTransferPos(Vec2 pixel, MapId mapId) const {
    if (const config::SceneRow* scene = getMapData(mapId)) {
        for (const config::TransferPoint& door : scene->transfer_point) {
            if (Vec2{door.x, door.y} == pixel) return door.map_id;
        }
    }
    return 0;
}

bool MapCtl::isPKMap(MapId mapId) const {
    const config::SceneRow* scene = getMapData(mapId);
    return scene && scene->pk == 1;
}

bool MapCtl::hasSmallMap(int mapId) const {
    return MapData.smallMap.contains(mapId);
}

std::vector<config::JumpLink> MapCtl::getJumpEffList(int mapId) const {
    std::vector<config::JumpLink> shown;
    // A link without a model shows nothing but is still merged into the walk grid.
    std::ranges::copy_if(jumpLinksOf(mapId), std::back_inserter(shown),
                         [](const auto& link) { return link.model != 0; });
    return shown;
}

// The links are merged once, before the grid is stored. A load that throws stores nothing, so the
// next call tries again. The returned reference stays valid while other maps are added, since a
// `std::map` does not move its entries.
const MapConfig& MapCtl::getMapConfig(MapId mapId) {
    const int id = mapId.value_or(_curId);
    if (const auto found = _grids.find(id); found != _grids.end()) return found->second;

    MapConfig grid = MapConfig::load(id);
    for (const config::JumpLink& link : jumpLinksOf(id)) {
        grid.addLink(static_cast<LinkType>(link.action), {link.fx, link.fy}, {link.tx, link.ty});
    }
    return _grids.emplace(id, std::move(grid)).first->second;
}

config::CellCode MapCtl::getGridInfo(GridPos cell, MapId mapId) {
    const int id = mapId.value_or(_curId);
    // Keeps `getMapConfig` from looking for the grid file of map 0 before the first load.
    if (id != 0) return getMapConfig(id).codeAt(cell);
    engine::logWarning("不存在的地图{}", id);
    return 0;
}

bool MapCtl::checkArea(GridPos cell, MapAreaType type, MapId mapId) {
    return config::hasAreaType(getGridInfo(cell, mapId), type);
}

bool MapCtl::checkAreaByPixel(Vec2 pixel, MapAreaType type, MapId mapId) {
    return checkArea(GridPos::ofPixel(pixel), type, mapId);
}

bool MapCtl::isInNoWalkAreaByPixel(Vec2 pixel, MapId mapId) {
    return isInNoWalkArea(GridPos::ofPixel(pixel), mapId);
}

bool MapCtl::hasBarrier(GridPos from, GridPos to, MapId mapId) {
    return !isLineClear(getMapConfig(mapId), from, to);
}

bool MapCtl::hasBarrierByPixel(Vec2 from, Vec2 to, MapId mapId) {
    return hasBarrier(GridPos::ofPixel(from), GridPos::ofPixel(to), mapId);
}

std::optional<GridPos> MapCtl::getRandomPos(GridPos center, int range) {
    engine::Random& random = *engine::Random::instance;
    // The bound keeps a blocked surrounding from looping forever, at the price of missing cells
    // that do exist: with half the square blocked, all 16 draws fail about once in 65,536 calls.
    for (int draw = 0; draw < kRandomPosDraws; ++draw) {
        const GridPos cell = center + GridPos{random.between(-range, range), random.between(-range, range)};
        if (isInWalkArea(cell)) return cell;
    }
    return std::nullopt;
}

std::optional<Vec2> MapCtl::getRandomPixelPos(GridPos center, int range) {
    const auto cell = getRandomPos(center, range);
    return cell ? std::optional(cell->center()) : std::nullopt;
}

// Searches the links between the cell's block and its neighbours. For a jump between A and B, the
// cell centred on A yields B and the cell centred on B yields A. An end has to equal the cell's
// centre exactly, and the first match wins.
std::optional<MapCtl::Jump> MapCtl::getJumpPosLInfo(GridPos cell, MapId mapId) {
    const int block = getBlockID(cell, mapId);
    if (block == 0) return std::nullopt;
    const MapConfig& grid = getMapConfig(mapId);
    const auto neighbours = grid.blockInfo.find(block);
    if (neighbours == grid.blockInfo.end()) return std::nullopt;

    for (const int neighbour : neighbours->second) {
        for (const auto& [type, first, second] : grid.linksBetween(block, neighbour)) {
            // Plain walking links join blocks too, but they are no jumps.
            if (type == LinkType::Walk) continue;
            if (first == cell.center()) return Jump{second, type};
            if (second == cell.center()) return Jump{first, type};
        }
    }
    return std::nullopt;
}

std::vector<Vec2> MapCtl::getMultiJumpList(Vec2 destination, MapId mapId) const {
    std::vector<Vec2> points;
    // Where two jumps share an end, the later one counts.
    for (const config::JumpLink& link : jumpLinksOf(mapId.value_or(_curId))) {
        if (static_cast<LinkType>(link.action) != LinkType::ThroughPoints || link.mid.empty()) continue;
        // The table lists mid points from the `f` end to the `t` end. With points 1, 2, 3, a jump
        // to `t` passes 1, 2, 3 and a jump back to `f` passes 3, 2, 1.
        if (destination == Vec2{link.tx, link.ty}) points.assign(link.mid.begin(), link.mid.end());
        if (destination == Vec2{link.fx, link.fy}) points.assign(link.mid.rbegin(), link.mid.rend());
    }
    return points;
}

}  // namespace game
