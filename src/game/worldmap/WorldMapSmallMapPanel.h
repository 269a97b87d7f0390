// The small-map layer of the world map window: a picture of a whole scene at an eighth of its size, panned by dragging
// inside a clipping panel, with the role's marker, the route's dots, a marker for each monster area, NPC and transfer
// point, and a fly-shoes button at the point last tapped. Taps walk; the buttons fly. The role's marker and the dots
// show only on the current map.
#pragma once

#include "data/cfg/MapData.h"
#include "game/base/UITemplate.h"
#include "sys/CSpriteManager.h"

namespace engine {
struct Touch;
}

namespace game {

class WorldMapFlyShoes;

/// The point last tapped on a small map, on its picture. The window keeps it from one opening to the next, so that a
/// walk to it shows its fly-shoes button again.
struct TappedPoint {
    float targetShoesX = 0;
    float targetShoesY = 0;
    int tagetSceneId = 0;  ///< The map shown when it was tapped.
};

/// Opened with the window's tapped point.
class WorldMapSmallMapPanel final : public TemplateWith<std::optional<TappedPoint>*> {
public:
    static constexpr engine::Size kPanelSize{1007, 567};

    void setMapData(const config::SmallMapRow& row, const std::vector<engine::Vec2>& route);
    void updateMapPath(const std::vector<engine::Vec2>& route);

    bool isLoaded() const { return _isLoaded; }
    engine::Vec2 getScale() const { return _scale; }
    /// The dots' places on the picture, in route order.
    std::vector<engine::Vec2> getDotPositions() const;

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void loaded(const config::SmallMapRow& row, const std::vector<engine::Vec2>& route);
    void addMarkers();
    void removeMarkers();
    void enterFrame();
    void startMove();
    void targetChange();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void placePicture(engine::Vec2 position);
    engine::Vec2 toPicture(engine::Vec2 scenePos) const { return {scenePos.x * _scale.x, scenePos.y * _scale.y}; }
    bool isCurrentMap() const;
    WorldMapFlyShoes& ownShoes() const;

    bool _isLoaded = false;
    int _curMapId = 0;
    const config::SmallMapRow* _smallMapData = nullptr;
    engine::Size _mapSize;
    engine::Vec2 _scale;
    std::string _mapPath;
    sys::SheetRequest _sheet;
    engine::Vec2 _parent;
    std::vector<engine::Handle<engine::Node>> _dots;
    std::vector<engine::Handle<engine::Node>> _markers;
    std::optional<int> _targetId;
    engine::Vec2 _touchStart;
    engine::Vec2 _pictureAtStart;
    bool _isBobbing = false;
};

}  // namespace game
