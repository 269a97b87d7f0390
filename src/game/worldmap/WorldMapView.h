// The world map window. It shows one of two layers: the small map of a scene, with its markers and the route dots, or
// the world with one icon per map; beside the small map it can show a list of the map's NPCs and monster areas.
// Each opening starts in small-map mode on the current map.
#pragma once

#include "data/cfg/MapData.h"
#include "game/base/BaseView.h"
#include "game/worldmap/WorldMapSmallMapPanel.h"

namespace engine {
class ListView;
}

namespace game {

class WorldMapIconPanel;

class WorldMapView final : public BaseView {
public:
    enum Mode { SmallMap = 1, WorldMap = 2 };
    /// Which header of the search list is expanded.
    enum List { NoList = 0, Npcs = 1, Monsters = 2 };

    /// The map that find-way and fly requests go to.
    int getCurSceneId() const { return _curSceneId; }
    Mode getMode() const { return _nowOpenStatus; }
    const std::vector<engine::Vec2>& getFindWayPath() const { return _findWayPath; }
    /// The layers, while the window is open.
    WorldMapSmallMapPanel& getSmallMapPanel() const { return *_smallMap; }

    /// Shows that map, the current one by default; with `switchMode`, also switches modes.
    void setMapData(std::optional<int> mapId = {}, bool switchMode = false);
    /// Rebuilds the detailed route from the legs of `route`, and draws it unless told not to.
    void createPath(const std::vector<engine::Vec2>& route, bool noDraw = false);
    void cleanMapPath();
    /// The world layer's choice of a map.
    void changeMap(int mapId) { setMapData(mapId, true); }
    void changeMapStatus();
    void showOrHideList(List kind);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void updateSmallMapPath();
    void removePassPoint();
    void dropWalkedPoints();
    void mapChanged();
    void openGuild();
    void searchMap();
    void setListData(List expanded = NoList);
    void showModeParts(Mode mode);

    Mode _nowOpenStatus = SmallMap;
    List _curShowList = NoList;
    int _curSceneId = 0;
    const config::SceneRow* _sceneRow = nullptr;
    const config::SmallMapRow* _smallMapRow = nullptr;
    std::vector<engine::Vec2> _findWayPath;
    std::optional<TappedPoint> _tapped;
    engine::Handle<WorldMapSmallMapPanel> _smallMap;
    engine::Handle<WorldMapIconPanel> _worldMap;
};

}  // namespace game
