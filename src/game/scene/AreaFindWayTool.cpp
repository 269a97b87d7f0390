/*
 * Supplies the shared grid search with the neighbours of each cell, their step costs and the
 * estimate, then shapes the found cells as the mode asks.
 */
#include "game/scene/AreaFindWayTool.h"

namespace game {

namespace {

constexpr int kStraightCost = 110;
// One diagonal step at 154 beats the two straight ones it replaces at 220.
constexpr int kDiagonalCost = 154;
/// A diagonal step costs less than the two cells it takes off the estimate: quick, but not always the shortest way.
constexpr int kEstimatePerCell = 100;

struct GridStep {
    GridPos offset;
    int cost;
};

// The order decides between paths of equal cost.
constexpr GridStep kFourWays[] = {
    {{-1, 0}, kStraightCost}, {{0, -1}, kStraightCost}, {{0, 1}, kStraightCost}, {{1, 0}, kStraightCost}};
constexpr GridStep kEightWays[] = {{{-1, -1}, kDiagonalCost}, {{-1, 0}, kStraightCost}, {{-1, 1}, kDiagonalCost},
                                   {{0, -1}, kStraightCost},  {{0, 1}, kStraightCost},  {{1, -1}, kDiagonalCost},
                                   {{1, 0}, kStraightCost},   {{1, 1}, kDiagonalCost}};

std::span<const GridStep> stepsOf(FindWayMode mode) {
    // Any other mode, EveryCell included, steps in four directions.
    if (mode == FindWayMode::SmoothEightWay || mode == FindWayMode::RawEightWay) return kEightWays;
    return kFourWays;
}

}  // namespace

std::optional<GridPath> AreaFindWayTool::startFindWay(GridPos from, GridPos to, const config::MapConfig& map,
                                                      FindWayMode mode) {
    const std::span<const GridStep> steps = stepsOf(mode);
    auto cells = _search.findPath(map, from, to, [&](const GridSearch<int>::Node& node) {
        for (const GridStep& step : steps) {
            const GridPos cell = node.cell + step.offset;
            // The search's table is indexed by cell without a bounds test, so the map must pass a
            // cell first. From (2,3) to (5,7) the estimate is 100 * (3 + 4) = 700.
            if (map.isWalkable(cell)) _search.offer(node, cell, step.cost, kEstimatePerCell * manhattan(cell, to));
        }
    });
    if (!cells) return std::nullopt;
    if (mode == FindWayMode::SmoothFourWay || mode == FindWayMode::SmoothEightWay) {
        // With the start equal to the target this path is empty, while the raw one below holds
        // that one cell.
        return optimizePath(map, std::move(*cells));
    }
    return GridPath(cells->begin(), cells->end());
}

}  // namespace game
