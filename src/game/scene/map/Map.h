// The node that draws the ground of the world, in map pixels: a parallax backdrop, drifting effects, and the ground
// tiles around the camera. A camera point is the map pixel at the screen's bottom-left corner.
#pragma once

#include "game/scene/LoadList.h"
#include "game/scene/map/MiddleLayer.h"
#include "game/scene/map/TileLayer.h"

namespace game {

class Map final : public engine::Node {
public:
    Map();

    /// Returns the sheets to wait for. A map that has a small map need not wait for its ground.
    LoadList loadMap(const MapVo& mapVo, engine::Vec2 camPoint);
    void leaveMap();
    /// For the scene to call each frame, after the camera has moved. While that shakes, the tiles stay as they are.
    void update(engine::Vec2 camPoint, bool isShaking);
    /// Follows a change of the setting that hides scene effects.
    void concealSceneEff();

    const TileLayer& getBottomLayer() const { return _bottomSp; }
    const MiddleLayer& getMiddleLayer() const { return _objSp; }
    const TileLayer& getGroundLayer() const { return _mapSp; }

private:
    using Node::update;

    void updateMap(TilePos center);
    void updateBottomMap(engine::Vec2 camPoint);
    LoadList listPreloads() const;

    MapTilePool _tilePool;
    TileLayer& _bottomSp;
    MiddleLayer& _objSp;
    TileLayer& _mapSp;

    std::optional<MapVo> _mapVo;
    TilePos _curTile;  ///< The tile under the screen's centre when the ground was last brought up to date.
    std::optional<engine::Vec2> _lastCamPoint;
};

}  // namespace game
