/*
 * Answers way-finding questions at two scales: a breadth-first search over blocks or maps, and
 * pixel paths over the walk grid. Within a map the cheap straight line is tried first, then a
 * single jump link inside the start's block, then a plain grid search. Both grid finders live as
 * members and are reused from call to call.
 */
#include "game/scene/FindWayUtil.h"

#include <deque>

#include "engine/base/Log.h"
#include "game/scene/FindWayFlags.h"
#include "game/scene/map/MapCtl.h"
#include "util/MathUtil.h"

namespace game {

using engine::Vec2;

namespace {

const sys::ModuleRegistration<FindWayUtil> kModule("findwayutil");

constexpr int kAStarTool = 1;

void appendPixels(const GridPath& path, PixelPath& pixels) {
    for (const GridPoint point : path) pixels.push_back(util::MathUtil::changeToPixelPos(point.x, point.y));
}

/// Breadth first, so the route has the fewest hops and ties go by list order. Neighbours of none end the search.
std::optional<std::vector<int>> findRoute(int from, int to,
                                          const std::function<std::optional<std::vector<int>>(int)>& neighboursOf) {
    // Holds the place each one was first reached from; the start points to itself, which marks it
    // as visited. With 1 leading to 2 and 3, and both of those to 4, place 4 is recorded from 2,
    // so the route is 1, 2, 4.
    std::map<int, int> reachedFrom{{from, from}};
    for (std::deque<int> queue{from}; !queue.empty(); queue.pop_front()) {
        const int place = queue.front();
        // Tested before the neighbours are asked for, so a target without an entry of its own is
        // still found.
        if (place == to) {
            std::vector<int> route{to};
            while (route.back() != from) route.push_back(reachedFrom.at(route.back()));
            std::ranges::reverse(route);
            return route;
        }
        const auto neighbours = neighboursOf(place);
        if (!neighbours) break;
        for (const int neighbour : *neighbours) {
            if (reachedFrom.emplace(neighbour, place).second) queue.push_back(neighbour);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelPath> FindWayUtil::canMoveStraight(GridPos from, GridPos to, MapId mapId) const {
    if (MapCtl::instance->hasBarrier(from, to, mapId)) return std::nullopt;
    GridPath line;
    // drawStraight writes its start even for a line of no length, so equal ends would give the
    // same point twice.
    if (from != to) drawStraight(from, to, line);
    line.emplace_back(to);

    PixelPath pixels;
    appendPixels(line, pixels);
    return pixels;
}

std::optional<std::vector<int>> FindWayUtil::findWayToBlock(int fromBlock, int toBlock) const {
    const config::MapConfig& map = MapCtl::instance->getMapConfig();
    return findRoute(fromBlock, toBlock, [&](int block) -> std::optional<std::vector<int>> {
        if (const auto found = map.blockInfo.find(block); found != map.blockInfo.end()) return found->second;
        engine::logWarning("地图{}块{}没有寻路点配置", map.mapId, block);
        return std::nullopt;
    });
}

std::optional<std::vector<int>> FindWayUtil::FindWayToScene(int targetMapId) const {
    return findRoute(MapCtl::instance->curId(), targetMapId, [](int mapId) {
        std::vector<int> beyondDoors;
        // An unknown map gives an empty list rather than none, so the search goes on through the
        // other maps in the queue.
        if (const config::SceneRow* scene = MapCtl::instance->getMapData(mapId)) {
            for (const config::TransferPoint& door : scene->transfer_point) beyondDoors.push_back(door.map_id);
        }
        return beyondDoors;
    });
}

PixelPath FindWayUtil::findWayInSmallMap(Vec2 from, Vec2 to) {
    const GridPos start = GridPos::ofPixel(from);
    const GridPos target = GridPos::ofPixel(to);
    if (auto line = canMoveStraight(start, target)) return std::move(*line);

    const config::MapConfig& map = MapCtl::instance->getMapConfig();
    const int block = map.blockAt(start);
    PixelPath dots;
    for (const config::FindWayLink& link : map.linksBetween(block, block)) {
        // Each link is tried in both directions. The first with a clear line at both ends is
        // taken, even if a later one would be shorter.
        for (const auto& [entry, exit] : {std::pair(link.first, link.second), std::pair(link.second, link.first)}) {
            const GridPos entryCell = GridPos::ofPixel(entry);
            const GridPos exitCell = GridPos::ofPixel(exit);
            if (!isLineClear(map, start, entryCell) || !isLineClear(map, target, exitCell)) continue;
            appendSearch(start, entryCell, dots);
            // The link's exit goes in as its own pixel point, so the landing is in the dots even
            // when the search after it adds nothing.
            dots.push_back(exit);
            appendSearch(exitCell, target, dots);
            return dots;
        }
    }
    // If this search fails too, the result is an empty list.
    appendSearch(start, target, dots);
    return dots;
}

std::optional<GridPath> FindWayUtil::startFindWay(GridPos from, GridPos to, MapId mapId) {
    const config::MapConfig& map = MapCtl::instance->getMapConfig(mapId);
    // The cast checks no range. For a number outside the enum, A* takes four directions and
    // returns every cell, and the jump finder returns its turning points.
    const auto mode = static_cast<FindWayMode>(findWayFlags.FindWayMod);
    return findWayFlags.FindWayTool == kAStarTool ? _areaFinder.startFindWay(from, to, map, mode)
                                                  : _jumpFinder.startFindWay(from, to, map, mode);
}

void FindWayUtil::appendSearch(GridPos from, GridPos to, PixelPath& dots) {
    if (const auto path = startFindWay(from, to)) appendPixels(*path, dots);
}

}  // namespace game
