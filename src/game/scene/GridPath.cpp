#include "game/scene/GridPath.h"

namespace game {

namespace {

/// Calls `visit` for each step strictly between two cells until it answers false. The position is a running sum, whose
/// rounding decides which cells a line touches.
template <class Visit>
bool everyStepBetween(GridPos from, GridPos to, Visit visit) {
    const GridPos span = to - from;
    const int steps = std::max(std::abs(span.x), std::abs(span.y));
    GridPoint position = from;
    for (int step = 1; step < steps; ++step) {
        position.x += static_cast<double>(span.x) / steps;
        position.y += static_cast<double>(span.y) / steps;
        if (!visit(position)) return false;
    }
    return true;
}

}  // namespace

bool isLineClear(const config::MapConfig& map, GridPos from, GridPos to) {
    return map.hasCode(from) && map.hasCode(to) && everyStepBetween(from, to, [&](GridPoint point) {
               // Between two cells of the grid the coordinates are positive, so the casts round down.
               return map.isWalkable({static_cast<int>(point.x), static_cast<int>(point.y)});
           });
}

void drawStraight(GridPos from, GridPos to, GridPath& path) {
    path.emplace_back(from);
    everyStepBetween(from, to, [&](GridPoint point) {
        path.push_back(point);
        return true;
    });
}

GridPath optimizePath(const config::MapConfig& map, std::vector<GridPos> corners) {
    // From the far end backwards; the last two corners always stay.
    for (auto i = std::ssize(corners) - 4; i >= 0; --i) {
        const auto first = corners.begin() + i;
        if (isLineClear(map, first[0], first[2])) corners.erase(first + 1);
    }
    GridPath path;
    for (size_t i = 1; i < corners.size(); ++i) drawStraight(corners[i - 1], corners[i], path);
    return path;
}

}  // namespace game
