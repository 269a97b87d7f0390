/*
 * Keeps the backdrop, the effects and the ground in step with the camera. `loadMap` clears the old
 * map, fills the layers and then lists the sheets of the tiles they show, so the listing has to
 * come last. `update` refreshes the layers as the camera moves. The private update methods rely on
 * `_mapVo`, which is set only between `loadMap` and `leaveMap`.
 */
#include "game/scene/map/Map.h"

#include "game/conceal/ConcealCtrl.h"
#include "game/scene/map/MapCtl.h"
#include "sys/Globals.h"
#include "sys/PathDefine.h"

namespace game {

using engine::kDesignSize;
using engine::Vec2;

namespace {

constexpr int kBottomOrder = 0;
constexpr int kMiddleOrder = 5;
constexpr int kGroundOrder = 10;

TilePos centerTile(Vec2 camPoint) {
    return TilePos::ofPixel(camPoint + kDesignSize.center());
}

/// How one axis of the backdrop lies behind the screen.
struct BackdropSpan {
    float offset;  ///< How much of it has scrolled off.
    int firstTile;
    int lastTile;

    // The backdrop scrolls by its share of the map: a camera at 500 on a map of 2000, with a
    // backdrop of 1500 and a screen of 1000, gives a slack of 500 and an offset of 125. A backdrop
    // no larger than the screen has no slack and stays put.
    BackdropSpan(float camera, float map, float backdrop, float screen) {
        constexpr float kTile = config::kBottomTileSize;
        const float slack = std::max(backdrop - screen, 0.f);
        // Whole pixels, or the seams between its tiles would shimmer.
        offset = camera > 0 ? std::floor(std::min(slack * camera / map, slack)) : 0;
        firstTile = static_cast<int>(offset / kTile);
        // Rounding up and taking one off makes this the last visible tile, not one that begins
        // exactly at the screen's edge.
        lastTile = static_cast<int>(std::ceil(std::min(offset + screen, backdrop) / kTile)) - 1;
    }
};

}  // namespace

Map::Map()
    : _bottomSp(addChild(engine::make<TileLayer>(MapTile::Kind::Bottom, _tilePool), kBottomOrder)),
      _objSp(addChild(engine::make<MiddleLayer>(), kMiddleOrder)),
      _mapSp(addChild(engine::make<TileLayer>(MapTile::Kind::Ground, _tilePool), kGroundOrder)) {
    setCameraMask(engine::CameraMask::DEFAULT);
}

LoadList Map::loadMap(const MapVo& mapVo, Vec2 camPoint) {
    leaveMap();
    _mapVo = mapVo;
    updateBottomMap(camPoint);
    _objSp.checkMapMidObj(mapVo.id, camPoint);
    updateMap(centerTile(camPoint));
    return listPreloads();
}

void Map::leaveMap() {
    _mapSp.cleanTile();
    _bottomSp.cleanTile();
    _objSp.cleanSceneEff();
    _lastCamPoint.reset();
    _mapVo.reset();
}

void Map::update(Vec2 camPoint, bool isShaking) {
    if (!_mapVo) return;
    if (const TilePos center = centerTile(camPoint); center != _curTile) {
        // `_curTile` stays behind during a shake, so the ground catches up on a steady frame after
        // it.
        if (!isShaking) updateMap(center);
        _objSp.checkMapMidObj(_mapVo->id, camPoint);
    }
    // An empty `_lastCamPoint` equals no point, so a steady first frame after a load draws the
    // backdrop.
    if (!isShaking && camPoint != _lastCamPoint) updateBottomMap(camPoint);
    _objSp.follow(camPoint);
    _lastCamPoint = camPoint;
}

void Map::concealSceneEff() {
    if (ConcealCtrl::instance->isConcealSceneEff()) {
        _objSp.cleanSceneEff();
    } else if (_lastCamPoint) {
        // A last camera point implies a map, since `leaveMap` resets both.
        _objSp.checkMapMidObj(_mapVo->id, *_lastCamPoint);
    }
}

void Map::updateMap(TilePos center) {
    _mapSp.show(_mapVo->id, _mapVo->getLimitArea(center));
    _curTile = center;
}

void Map::updateBottomMap(Vec2 camPoint) {
    if (_mapVo->bottomId == 0) return;
    const BackdropSpan across(camPoint.x, _mapVo->size.width, _mapVo->bottomSize.width, kDesignSize.width);
    const BackdropSpan up(camPoint.y, _mapVo->size.height, _mapVo->bottomSize.height, kDesignSize.height);
    // The layer travels with the camera, less the offset: a camera at 500 and an offset of 125 put
    // it at 375.
    _bottomSp.setPosition(camPoint - Vec2{across.offset, up.offset});
    _bottomSp.show(_mapVo->bottomId, {{across.firstTile, up.firstTile}, {across.lastTile, up.lastTile}});
}

LoadList Map::listPreloads() const {
    LoadList list;
    const auto add = [&](const std::string& path) {
        if (!path.empty()) list.push_back({.path = path, .priority = sys::Priority::DEFAULT});
    };
    const auto addTiles = [&](const TileLayer& layer) {
        for (const auto& [place, tile] : layer.getTiles()) add(tile->getUrl());
    };

    const bool hasMiniMap = MapCtl::instance->hasSmallMap(_mapVo->id);
    if (!globals.IS_EXAMINE) {
        if (hasMiniMap) add(sys::PathDefine::getSmallMapPath(config::MapData.scene.at(_mapVo->id).resid));
        addTiles(_bottomSp);
    }
    // This holds under `IS_EXAMINE` too, where a map that has a small map waits for nothing.
    if (!hasMiniMap) addTiles(_mapSp);
    return list;
}

}  // namespace game
