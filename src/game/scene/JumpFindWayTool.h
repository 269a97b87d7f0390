// The jump point finder over a map's walk grid: it scans along straight and diagonal lines and makes nodes only where a
// path may have to turn. A diagonal step needs a walkable cell on at least one side.
#pragma once

#include "game/scene/GridSearch.h"

namespace game {

class JumpFindWayTool {
public:
    /// None when the target is blocked, enclosed or beyond the search limit. The start may be blocked.
    std::optional<GridPath> startFindWay(GridPos from, GridPos to, const config::MapConfig& map, FindWayMode mode);

private:
    GridSearch<double> _search;
};

}  // namespace game
