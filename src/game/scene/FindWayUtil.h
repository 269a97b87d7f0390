// The one entry point of path finding: straight lines, routes between maps and between blocks, and searches on the walk
// grid. Everything is answered inside the call; a search that fails gives none.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/scene/AreaFindWayTool.h"
#include "game/scene/JumpFindWayTool.h"
#include "game/scene/map/MapId.h"

namespace game {

using PixelPath = std::vector<engine::Vec2>;

class FindWayUtil final : public BaseCtrl<FindWayUtil> {
public:
    /// The pixel points along the straight line, both ends included; none when it is not clear.
    std::optional<PixelPath> canMoveStraight(GridPos from, GridPos to, MapId mapId = {}) const;

    /// The fewest blocks of the current map that lead from one to the other, both included.
    std::optional<std::vector<int>> findWayToBlock(int fromBlock, int toBlock) const;
    /// The fewest maps whose transfer points lead from the current map to the target, both included.
    std::optional<std::vector<int>> FindWayToScene(int targetMapId) const;

    /// The dots of one leg of a walk on the current map. What cannot be found is left out.
    PixelPath findWayInSmallMap(engine::Vec2 from, engine::Vec2 to);

    /// A path from the start cell, by the finder and in the mode that `globals` names.
    std::optional<GridPath> startFindWay(GridPos from, GridPos to, MapId mapId = {});

private:
    void appendSearch(GridPos from, GridPos to, PixelPath& dots);

    AreaFindWayTool _areaFinder;
    JumpFindWayTool _jumpFinder;
};

}  // namespace game
