// Knows which map is current and answers every question about a map: its row of the map table, its cells and areas, and
// its jump links. It loads grid files on first need and keeps them, and it starts and ends the drawing of the ground.
#pragma once

#include "data/cfg/MapData.h"
#include "data/map/MapConfig.h"
#include "game/base/BaseCtrl.h"
#include "game/scene/LoadList.h"
#include "game/scene/map/MapId.h"

namespace engine {
class Node;
}

namespace game {

using config::GridPos;
using config::MapAreaType;
using config::SceneType;

class Map;

/// Where there is no riding, and followers are hidden.
inline constexpr SceneType WarSceneList[] = {SceneType::GUILD_WAR};
inline constexpr SceneType TowerSceneList[] = {SceneType::TOWER, SceneType::CROSS_TOWER};

class MapCtl final : public BaseCtrl<MapCtl> {
public:
    struct Jump {
        engine::Vec2 target;
        config::LinkType action;

        bool operator==(const Jump&) const = default;
    };

    // The map node

    /// The first call adds the node to `parent`; later ones return the same node.
    Map& createMap(engine::Node& parent);
    /// Makes the map current and shows it around the camera point. Returns the sheets that the loading screen waits
    /// for. Does nothing before `createMap`; throws, with nothing changed, when the map has no row or no grid file.
    LoadList loadMap(int mapId, engine::Vec2 camPos);
    /// The map stays current until the next is loaded.
    void leaveMap();
    /// Whether a map is loaded.
    bool getInitMapCom() const { return _isLoaded; }

    // The map table. A map without a row is of no type and has no limits.

    /// 0 before the first load.
    int curId() const { return _curId; }
    const config::SceneRow* curMapInfo() const { return getMapData(); }
    const config::SceneRow* getMapData(MapId mapId = {}) const;
    bool isMapType(SceneType type, MapId mapId = {}) const;
    int getLimitLev(MapId mapId = {}) const;
    /// Whether the role's level is too low for the map.
    bool isLimitLev(MapId mapId = {}) const;
    /// The map that the transfer point at exactly this pixel leads to, or 0.
    int getTransferPos(engine::Vec2 pixel, MapId mapId = {}) const;
    bool isPKMap(MapId mapId = {}) const;
    bool isPVPMap(MapId mapId = {}) const { return isMapType(SceneType::ARENA, mapId); }
    bool inWarScene() const { return isAnyOf(WarSceneList); }
    bool inTower() const { return isAnyOf(TowerSceneList); }
    bool hasSmallMap(int mapId) const;
    /// The jump links that show an effect at their ends, in table order.
    std::vector<config::JumpLink> getJumpEffList(int mapId) const;

    // The walk grid. Cells outside the map are blocked, and so is everything before the first load.

    /// With the table's jump links merged in. Throws when the map's grid file is absent or bad.
    const config::MapConfig& getMapConfig(MapId mapId = {});
    config::CellCode getGridInfo(GridPos cell, MapId mapId = {});
    int getBlockID(GridPos cell, MapId mapId = {}) { return config::blockOf(getGridInfo(cell, mapId)); }
    int getMaxGridX(MapId mapId = {}) { return getMapConfig(mapId).gzMaxX; }

    bool checkArea(GridPos cell, MapAreaType type, MapId mapId = {});
    bool checkAreaByPixel(engine::Vec2 pixel, MapAreaType type, MapId mapId = {});
    bool isInNoWalkArea(GridPos cell, MapId mapId = {}) { return checkArea(cell, MapAreaType::NO_WALK, mapId); }
    bool isInNoWalkAreaByPixel(engine::Vec2 pixel, MapId mapId = {});
    bool isInWalkArea(GridPos cell, MapId mapId = {}) { return !isInNoWalkArea(cell, mapId); }
    bool isInSwinArea(GridPos cell, MapId mapId = {}) { return checkArea(cell, MapAreaType::SWIM, mapId); }
    bool isInMaskArea(GridPos cell, MapId mapId = {}) { return checkArea(cell, MapAreaType::MASK, mapId); }
    bool isInSafeArea(GridPos cell, MapId mapId = {}) { return checkArea(cell, MapAreaType::SAFE, mapId); }

    /// Whether anything is in the way of a straight walk. The answer may differ for the way back.
    bool hasBarrier(GridPos from, GridPos to, MapId mapId = {});
    bool hasBarrierByPixel(engine::Vec2 from, engine::Vec2 to, MapId mapId = {});

    /// A walkable cell of the current map at most `range` cells from `center` on each axis; none after 16 misses.
    std::optional<GridPos> getRandomPos(GridPos center, int range);
    std::optional<engine::Vec2> getRandomPixelPos(GridPos center, int range);

    // Jump links

    /// The jump that starts on this cell, from whichever end of its link.
    std::optional<Jump> getJumpPosLInfo(GridPos cell, MapId mapId = {});
    /// The mid points of the jump that ends at exactly this pixel, in the order of travel; empty when it has none.
    std::vector<engine::Vec2> getMultiJumpList(engine::Vec2 destination, MapId mapId = {}) const;

private:
    void clean() override;
    void concealSceneEff();
    bool isAnyOf(std::span<const SceneType> types) const;

    engine::Handle<Map> _map;
    int _curId = 0;
    bool _isLoaded = false;
    std::map<int, config::MapConfig> _grids;
    sys::Scope _whileLoaded;
};

}  // namespace game
