#include "game/scene/JumpFindWayTool.h"

namespace game {

namespace {

using Node = GridSearch<double>::Node;

// The order decides between paths of equal cost.
constexpr GridPos kStartDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

int sign(int value) {
    return (value > 0) - (value < 0);
}

bool isDiagonal(GridPos direction) {
    return direction.x != 0 && direction.y != 0;
}

/// One of the two directions at right angles to a straight one: upwards, or to the right.
GridPos sideOf(GridPos direction) {
    return {std::abs(direction.y), std::abs(direction.x)};
}

double octile(GridPos span) {
    const int a = std::abs(span.x);
    const int b = std::abs(span.y);
    return std::max(a, b) + (std::numbers::sqrt2 - 1) * std::min(a, b);
}

/// The line scans of one search.
class Scanner {
public:
    Scanner(const config::MapConfig& map, GridPos target)
        : _cells(map.gridInfo.data()), _columns(map.gzMaxX), _rows(map.gzMaxY), _target(target) {}

    /// Calls `visit` with each direction in which a best path may go on from `node`.
    template <class Visit>
    void findNeighbors(const Node& node, Visit visit) const {
        const GridPos at = node.cell;
        const auto visitIf = [&](bool wanted, GridPos direction) {
            if (wanted && canLeave(at, direction)) visit(direction);
        };
        if (!node.parent) {
            for (const GridPos direction : kStartDirections) visitIf(true, direction);
            return;
        }
        const GridPos ahead{sign(at.x - node.parent->cell.x), sign(at.y - node.parent->cell.y)};
        if (isDiagonal(ahead)) {
            visitIf(true, {0, ahead.y});
            visitIf(true, {ahead.x, 0});
            visitIf(true, ahead);
            visitIf(!isWalkableAt({at.x - ahead.x, at.y}), {-ahead.x, ahead.y});
            visitIf(!isWalkableAt({at.x, at.y - ahead.y}), {ahead.x, -ahead.y});
        } else {
            const GridPos side = sideOf(ahead);
            visitIf(true, ahead);
            visitIf(!isWalkableAt(at + side), ahead + side);
            visitIf(!isWalkableAt(at - side), ahead - side);
        }
    }

    /// The first cell after `from` in this direction where a path may turn or end.
    std::optional<GridPos> jump(GridPos from, GridPos direction) const {
        return isDiagonal(direction) ? jumpDiagonally(from, direction) : jumpStraight(from, direction);
    }

private:
    /// The scans' innermost test, so it reads the grid directly.
    bool isWalkableAt(GridPos cell) const {
        const auto column = static_cast<unsigned>(cell.x - 1);
        const auto row = static_cast<unsigned>(cell.y - 1);
        return column < _columns && row < _rows && _cells[row * _columns + column] != 0;
    }

    /// No step squeezes between two blocked cells.
    bool canLeave(GridPos at, GridPos direction) const {
        return !isDiagonal(direction) || isWalkableAt({at.x + direction.x, at.y}) ||
               isWalkableAt({at.x, at.y + direction.y});
    }

    /// Whether an obstacle at `beside` ends there, with open ground one step further on.
    bool opensBehind(GridPos beside, GridPos step) const {
        return !isWalkableAt(beside) && isWalkableAt(beside + step);
    }

    std::optional<GridPos> jumpStraight(GridPos from, GridPos direction) const {
        const GridPos side = sideOf(direction);
        for (GridPos at = from + direction; isWalkableAt(at); at = at + direction) {
            if (at == _target || opensBehind(at + side, direction) || opensBehind(at - side, direction)) return at;
        }
        return std::nullopt;
    }

    std::optional<GridPos> jumpDiagonally(GridPos from, GridPos direction) const {
        const GridPos across{direction.x, 0};
        const GridPos up{0, direction.y};
        for (GridPos at = from + direction; isWalkableAt(at); at = at + direction) {
            if (at == _target || opensBehind(at - across, up) || opensBehind(at - up, across)) return at;
            if (jumpStraight(at, across) || jumpStraight(at, up)) return at;
            if (!canLeave(at, direction)) break;
        }
        return std::nullopt;
    }

    const config::CellCode* _cells;
    unsigned _columns;
    unsigned _rows;
    GridPos _target;
};

/// Jump points lie on straight or diagonal lines, so the steps between them are whole cells.
GridPath expandPath(const std::vector<GridPos>& jumpPoints) {
    GridPath path;
    for (size_t i = 1; i < jumpPoints.size(); ++i) drawStraight(jumpPoints[i - 1], jumpPoints[i], path);
    path.emplace_back(jumpPoints.back());
    return path;
}

}  // namespace

std::optional<GridPath> JumpFindWayTool::startFindWay(GridPos from, GridPos to, const config::MapConfig& map,
                                                      FindWayMode mode) {
    const Scanner scanner(map, to);
    const auto identifySuccessors = [&](const Node& node) {
        scanner.findNeighbors(node, [&](GridPos direction) {
            const auto point = scanner.jump(node.cell, direction);
            if (point) _search.offer(node, *point, octile(*point - node.cell), manhattan(*point, to));
        });
    };
    auto jumpPoints = _search.findPath(map, from, to, identifySuccessors);
    if (!jumpPoints) return std::nullopt;
    if (mode == FindWayMode::SmoothEightWay) return optimizePath(map, std::move(*jumpPoints));
    if (mode == FindWayMode::EveryCell) return expandPath(*jumpPoints);
    return GridPath(jumpPoints->begin(), jumpPoints->end());
}

}  // namespace game
