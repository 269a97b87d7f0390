/*
 * Tests the A* and jump point path finders and the straight-line test, first on small drawn grids
 * with known paths and then on random grids, where flood fills tell whether a path has to exist.
 * Cells count from 1. The mode decides the form of a path: bare turning points, each cell on the
 * way, or a smoothed line, which can stop short of the goal.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "game/scene/AreaFindWayTool.h"
#include "game/scene/JumpFindWayTool.h"
#include "support/Grids.h"

namespace game {

// Stands in the namespace of GridPoint, outside the unnamed one, so that GoogleTest finds it by
// argument and prints points readably in failures.
void PrintTo(const GridPoint& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

namespace {

using config::MapConfig;
using support::makeGrid;
using enum FindWayMode;

// In `path`, a bare {} is an empty optional and means that there is no way, while GridPath{} is a
// way found that has no points. The map is a reference and has to outlive the example.
struct Example {
    const MapConfig& map;
    GridPos from, to;
    FindWayMode mode;
    std::optional<GridPath> path;
};

template <class Finder>
void expectPaths(const std::vector<Example>& examples) {
    // One finder runs all the examples in turn, so anything a search leaves behind would spoil the
    // next.
    Finder finder;
    for (const Example& example : examples) {
        EXPECT_EQ(finder.startFindWay(example.from, example.to, example.map, example.mode), example.path)
            << "example " << &example - examples.data();
    }
}

class GridFinder : public testing::Test {
protected:
    const MapConfig open = makeGrid({"...", "...", "..."});
    // The last string is row 1, so (1, 1) has blocked cells above it and to its right and touches
    // (2, 2) only at a corner.
    const MapConfig pinched = makeGrid({"...", "#..", ".#."});
    const MapConfig wall = makeGrid({".....", ".###.", "....."});
};

TEST_F(GridFinder, AStarFindsItsKnownPaths) {
    // A blocked start is accepted but a blocked goal is not: on `wall`, (2, 2) to (1, 2) has a
    // path and the way back has none. A goal or start outside the map gives none either.
    expectPaths<AreaFindWayTool>({
        {open, {1, 1}, {3, 3}, EveryCell, GridPath{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}},
        {open, {1, 1}, {3, 3}, SmoothFourWay, GridPath{{1, 1}, {1.5, 2}, {2, 3}}},
        {open, {1, 1}, {3, 3}, RawEightWay, GridPath{{1, 1}, {2, 2}, {3, 3}}},
        {open, {1, 1}, {3, 3}, SmoothEightWay, GridPath{{1, 1}, {2, 2}}},
        {open, {2, 2}, {2, 2}, EveryCell, GridPath{{2, 2}}},
        {open, {2, 2}, {2, 2}, SmoothFourWay, GridPath{}},
        {pinched, {1, 1}, {2, 2}, RawEightWay, GridPath{{1, 1}, {2, 2}}},
        {pinched, {1, 1}, {2, 2}, EveryCell, {}},
        {wall, {2, 2}, {1, 2}, EveryCell, GridPath{{2, 2}, {1, 2}}},
        {wall, {1, 2}, {2, 2}, EveryCell, {}},
        {open, {1, 1}, {1, 4}, EveryCell, {}},
        {open, {-9, 1 << 30}, {1, 1}, EveryCell, {}},
    });
}

TEST_F(GridFinder, JumpPointSearchFindsItsKnownPaths) {
    // Unlike eight-way A*, this finder does not pass the corner in `pinched`. RawEightWay returns
    // only the points it jumps between, (1, 1) and (3, 3), and EveryCell fills in the cells on the
    // way.
    expectPaths<JumpFindWayTool>({
        {open, {1, 1}, {3, 3}, RawEightWay, GridPath{{1, 1}, {3, 3}}},
        {open, {2, 2}, {2, 2}, EveryCell, GridPath{{2, 2}}},
        {open, {2, 2}, {2, 2}, SmoothEightWay, GridPath{}},
        {wall, {1, 2}, {5, 2}, SmoothFourWay, GridPath{{1, 2}, {2, 3}, {4, 3}, {5, 2}}},
        {wall, {1, 2}, {5, 2}, EveryCell, GridPath{{1, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 2}}},
        {wall, {1, 2}, {5, 2}, SmoothEightWay, GridPath{{1, 2}, {2, 3}, {3, 3}, {4, 3}}},
        {pinched, {1, 1}, {2, 2}, EveryCell, {}},
        {wall, {2, 2}, {1, 2}, EveryCell, GridPath{{2, 2}, {1, 2}}},
        {wall, {1, 2}, {2, 2}, EveryCell, {}},
        {open, {1, 1}, {1, 4}, EveryCell, {}},
        {open, {1, 1}, {-3, -3}, EveryCell, {}},
    });
}

TEST_F(GridFinder, ASearchGivesUpAtItsLimit) {
    // A corridor that winds upwards, 100 cells to each turn, so that a search takes exactly the cells on the way.
    const MapConfig snake = makeGrid(
        99, 201, [](GridPos cell) { return cell.y % 2 == 1 || cell.x == (cell.y % 4 == 2 ? 99 : 1); }, 1);
    AreaFindWayTool finder;
    // Rows 1 to 199 hold 100 full rows of 99 cells and 99 single links between them: 9900 + 99 =
    // 9999 cells, just the limit. The goal below is one cell further and is given up.
    EXPECT_EQ(finder.startFindWay({1, 1}, {1, 199}, snake, EveryCell).value().size(), size_t{kSearchLimit});
    EXPECT_FALSE(finder.startFindWay({1, 1}, {1, 200}, snake, EveryCell));
}

TEST_F(GridFinder, TheLineTestRoundsDownAndDependsOnItsDirection) {
    const auto blockedAt = [](GridPos hole) { return makeGrid(7, 5, [=](GridPos cell) { return cell != hole; }); };
    // At x = 4 this line is at y = 2, yet the cell it touches is (4, 1) and not (4, 2).
    EXPECT_FALSE(isLineClear(blockedAt({4, 1}), {1, 1}, {7, 3}));
    EXPECT_TRUE(isLineClear(blockedAt({4, 2}), {1, 1}, {7, 3}));
    EXPECT_FALSE(isLineClear(blockedAt({4, 2}), {1, 1}, {7, 5}));
    // The same hole blocks the line from the other end, so the two ends must not be swapped.
    EXPECT_TRUE(isLineClear(blockedAt({4, 2}), {7, 5}, {1, 1}));
    // The starting cell counts as part of the line.
    EXPECT_FALSE(isLineClear(blockedAt({1, 1}), {1, 1}, {2, 1}));
    EXPECT_FALSE(isLineClear(open, {1, 1}, {-5, 1}));
}

/// Grows the reached cells through diagonal gaps too, as eight-way A* may.
bool isReachableThroughGaps(const MapConfig& map, GridPos from, GridPos to) {
    std::set<std::pair<int, int>> reached;
    const std::function<void(GridPos)> visit = [&](GridPos cell) {
        // A cell already reached stops here, which ends the recursion.
        if (!map.isWalkable(cell) || !reached.emplace(cell.x, cell.y).second) return;
        // Counts through the 3 by 3 block around the cell: i = 5 gives (0, 1), and i = 4 is the
        // cell itself, which returns at once.
        for (int i = 0; i < 9; ++i) visit(cell + GridPos{i / 3 - 1, i % 3 - 1});
    };
    visit(from);
    return reached.contains({to.x, to.y});
}

/// Steps of at most one cell over walkable ground. Unless `mayCutCorners`, a diagonal step has ground on one side, so
/// that a walker never slips between two blocked cells.
void expectWalkable(const GridPath& path, const MapConfig& map, GridPos from, GridPos to, bool smoothed,
                    bool mayCutCorners = true) {
    GridPoint previous = from;
    for (const GridPoint point : path) {
        // Smoothed points can lie between cells and are cut down to one: (1.5, 2) is looked up as
        // (1, 2).
        EXPECT_TRUE(map.isWalkable({static_cast<int>(point.x), static_cast<int>(point.y)}));
        EXPECT_LT(std::max(std::abs(point.x - previous.x), std::abs(point.y - previous.y)), 1.001);
        if (!mayCutCorners && point.x != previous.x && point.y != previous.y) {
            const GridPos at{static_cast<int>(previous.x), static_cast<int>(previous.y)};
            const GridPos step{static_cast<int>(point.x) - at.x, static_cast<int>(point.y) - at.y};
            EXPECT_TRUE(map.isWalkable(at + GridPos{step.x, 0}) || map.isWalkable(at + GridPos{0, step.y}));
        }
        previous = point;
    }
    // The comparison yields 1 or 0, the distance left to the goal: a smoothed path ends one cell
    // short, others end on it. From a cell to itself nothing is left in either case.
    EXPECT_NEAR(std::max(std::abs(to.x - previous.x), std::abs(to.y - previous.y)), smoothed && from != to, 0.001);
}

TEST_F(GridFinder, BothFindersAgreeWithAFloodFillOnRandomGrids) {
    // The fixed seed gives the same grids on every run, so that a failing round can be repeated.
    engine::Random random(7);
    AreaFindWayTool aStar;
    JumpFindWayTool jumper;
    int reachablePairs = 0;
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        const int columns = random.between(2, 20);
        const int rows = random.between(2, 16);
        const GridPos from{random.between(1, columns), random.between(1, rows)};
        const GridPos to{random.between(1, columns), random.between(1, rows)};
        // The start is kept open, but the goal may be blocked; about a third of the other cells
        // are.
        const MapConfig map =
            makeGrid(columns, rows, [&](GridPos cell) { return cell == from || random.real() > 0.33; });
        const bool reachable = support::floodFill(map, from)[map.indexOf(to)];
        reachablePairs += reachable;

        for (const FindWayMode mode : {SmoothFourWay, SmoothEightWay, RawEightWay, EveryCell}) {
            SCOPED_TRACE(fmt::format("round {}, mode {}", round, static_cast<int>(mode)));
            const bool eightWay = mode == SmoothEightWay || mode == RawEightWay;
            const auto path = aStar.startFindWay(from, to, map, mode);
            // Eight-way A* may slip between two blocked cells and so reach more than the plain
            // flood fill, hence the second fill for those modes.
            ASSERT_EQ(path.has_value(), eightWay ? isReachableThroughGaps(map, from, to) : reachable);
            if (path) {
                expectWalkable(*path, map, from, to, mode == SmoothFourWay || mode == SmoothEightWay,
                               mode != EveryCell);
            }

            const auto jumps = jumper.startFindWay(from, to, map, mode);
            ASSERT_EQ(jumps.has_value(), reachable);
            // The other two modes return points further apart than one cell, such as (2, 3) and
            // (4, 3), which the check of single steps would reject.
            if (jumps && (mode == SmoothEightWay || mode == EveryCell)) {
                expectWalkable(*jumps, map, from, to, mode == SmoothEightWay, mode == SmoothEightWay);
            }
        }
    }
    // Keeps the test meaningful: more than 50 and fewer than 150 of the 200 pairs are connected,
    // so both outcomes are tried often.
    EXPECT_GT(reachablePairs, kRounds / 4);
    EXPECT_LT(reachablePairs, kRounds * 3 / 4);
}

}  // namespace
}  // namespace game
