// The A* finder over a map's walk grid.
#pragma once

#include "game/scene/GridSearch.h"

namespace game {

class AreaFindWayTool {
public:
    /// None when the target is blocked, enclosed or beyond the search limit. The start may be blocked.
    std::optional<GridPath> startFindWay(GridPos from, GridPos to, const config::MapConfig& map, FindWayMode mode);

private:
    GridSearch<int> _search;
};

}  // namespace game
