/*
 * Samples the terrain, the bridges and the scenery at the centre of each inner cell and stores the
 * area types found there as a cell code. The steps of `makeWalkGrid` build on each other: small
 * patches are cleared once all cells are coded, blocks are made from what is left, and flights are
 * checked last, so none can end on a patch that was cleared.
 */
#include "content/map/WalkGrid.h"

#include "content/map/Props.h"
#include "data/map/Blocks.h"
#include "engine/base/Error.h"

namespace content {

using config::GridPos;
using config::MapAreaType;
using config::MapConfig;

namespace {

/// Keeps walkers off a bridge's railings.
constexpr float kRailingMargin = 42;
/// Scraps of ground with fewer cells than this, cut off by water or scenery, are of no use to anyone.
constexpr size_t kSmallestPatch = 24;

/// The area types of the cell around `point`; none when it is blocked.
std::set<MapAreaType> areasAt(Vec2 point, const MapRecipe& recipe, const Terrain& terrain) {
    // A cell on a bridge skips the terrain test, which would otherwise go by the land or water
    // underneath. Scenery can still block it.
    const bool onBridge = std::ranges::any_of(recipe.bridges, [&](const MapRecipe::Span& bridge) {
        return distanceToSegment(point, bridge.from, bridge.to) < kBridgeReach - kRailingMargin;
    });
    if (!onBridge && terrain.at(point).walkable() > 0) return {};

    // A set, so overlapping areas of one type count once. WALK takes one of the three places,
    // which leaves two for others.
    std::set<MapAreaType> areas{MapAreaType::WALK};
    for (const auto& [name, foot] : recipe.scenery) {
        const PropKind& kind = PropKind::named(name);
        // A kind without a footprint neither blocks nor masks.
        if (kind.footprint == 0) continue;
        const Vec2 offset = point - foot;
        const bool hidden = std::abs(offset.x) < kind.size.width * 0.45f && offset.y > 0 && offset.y < kind.size.height;
        // A solid kind blocks a box. Any other blocks the ground around its legs: folding x with
        // `abs` lets one test serve the left and the right leg, and with a `legSpread` of 100 the
        // point midway is 100 from both.
        const bool inFootprint = kind.solid
                                     ? std::abs(offset.x) < kind.footprint + 10 && std::abs(offset.y) < 40
                                     : groundLength({std::abs(offset.x) - kind.legSpread, offset.y}) < kind.footprint;
        if (inFootprint || (hidden && kind.solid)) return {};
        if (hidden) areas.insert(MapAreaType::MASK);
    }
    for (const MapRecipe::Area& area : recipe.areas) {
        if (area.shape.distance(point) < 0) areas.insert(area.type);
    }
    // A cell code has room for three area types.
    if (areas.size() > 3) engine::fail("too many areas overlap at {}, {}", point.x, point.y);
    return areas;
}

// Flood-fills from each cell not yet seen. `patch` is both the queue and the result: cells are
// appended while `next` walks along it.
void blockScraps(MapConfig& map) {
    std::vector<bool> seen(map.gridInfo.size());
    for (int i = 0; i < map.gzMaxX * map.gzMaxY; ++i) {
        std::vector<GridPos> patch;
        const auto reach = [&](GridPos cell) {
            // Marking a cell as it joins the queue keeps it from joining twice by way of two
            // neighbours.
            if (!map.isWalkable(cell) || seen[map.indexOf(cell)]) return;
            seen[map.indexOf(cell)] = true;
            patch.push_back(cell);
        };
        // Cells are counted from 1: in a grid 10 wide, i = 23 is cell 4, 3.
        reach({i % map.gzMaxX + 1, i / map.gzMaxX + 1});
        // Goes by index because `reach` may reallocate `patch`, which would break iterators.
        for (size_t next = 0; next < patch.size(); ++next) {
            for (const GridPos step : config::kStraightSteps) reach(patch[next] + step);
        }
        if (patch.size() >= kSmallestPatch) continue;
        for (const GridPos cell : patch) map.gridInfo[map.indexOf(cell)] = 0;
    }
}

}  // namespace

MapConfig makeWalkGrid(const MapRecipe& recipe, const Terrain& terrain) {
    MapConfig map =
        MapConfig::blank(recipe.ids.front(), recipe.width / config::kGridSize, recipe.height / config::kGridSize);
    // The outermost cells stay blocked, so that no figure stands half off the screen.
    for (int y = 2; y < map.gzMaxY; ++y) {
        for (int x = 2; x < map.gzMaxX; ++x) {
            const std::set<MapAreaType> areas = areasAt(GridPos{x, y}.center(), recipe, terrain);
            map.gridInfo[map.indexOf({x, y})] = config::makeCellCode(std::vector(areas.begin(), areas.end()), 0);
        }
    }
    blockScraps(map);
    config::divideIntoBlocks(map);

    for (const auto& [from, to] : recipe.flights) {
        const GridPos first = GridPos::ofPixel(from), second = GridPos::ofPixel(to);
        if (!map.isWalkable(first) || !map.isWalkable(second)) {
            engine::fail("the flight from {}, {} has an end that cannot be walked", from.x, from.y);
        }
        // The link joins the centres of the two cells, not the exact points of the recipe.
        map.addLink(config::LinkType::Fly, first.center(), second.center());
    }
    return map;
}

}  // namespace content
