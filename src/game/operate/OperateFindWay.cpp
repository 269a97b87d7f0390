/*
 * Breaks a walk within one map into ever smaller steps. `OperateFindWayBlock` settles the target,
 * finds the links to cross between blocks and queues an `OperateFindWayBase` for each stretch on
 * foot. When its turn comes, that operation plans from where the role then stands and queues
 * straight moves. A `plan` that returns false means that no way was found.
 */
#include "game/operate/OperateFindWay.h"

#include "engine/base/Log.h"
#include "game/operate/OperateMoveStraight.h"
#include "game/operate/OperateSimple.h"
#include "game/scene/FindWayUtil.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/scene/map/MapEvent.h"
#include "util/MathUtil.h"

namespace game {

bool OperateFindWayBase::plan() {
    const GridPos from = MainRole::instance->getGridPos();
    const GridPos to = GridPos::ofPixel(_targetPos);
    // A clear line needs no path search and keeps the exact pixel target, whereas a searched path
    // goes from cell to cell.
    if (FindWayUtil::instance->canMoveStraight(from, to)) {
        insertToOperateSequence<OperateMoveStraight>(StraightMove{.targetPos = _targetPos, .autoStop = _autoStop});
        return true;
    }

    const std::optional<GridPath> path = FindWayUtil::instance->startFindWay(from, to);
    if (!path) {
        engine::logDebug("No path from cell {},{} to {},{}", from.x, from.y, to.x, to.y);
        return false;
    }
    const auto pixelAt = [&](size_t i) { return util::MathUtil::changeToPixelPos((*path)[i].x, (*path)[i].y); };
    // Starts at 1, so a path of four cells gives three stretches. Stretches 1 and 3 carry
    // `sendFlag`; stretch 1 also names point 2 as its next, while stretch 3 is the last and names
    // none.
    for (size_t i = 1; i < path->size(); ++i) {
        const bool isLast = i + 1 == path->size();
        // Every second stretch announces itself and the one after it.
        StraightMove move{.targetPos = pixelAt(i), .autoStop = isLast, .sendFlag = i % 2 == 1};
        if (move.sendFlag && !isLast) move.nextPoint = pixelAt(i + 1);
        insertToOperateSequence<OperateMoveStraight>(move);
    }
    return true;
}

bool OperateFindWayBlock::plan() {
    MapCtl& map = *MapCtl::instance;
    const GridPos from = MainRole::instance->getGridPos();
    // The shortened point replaces `_targetPos`, so the checks, the route and the walk below all
    // use it. If that point is blocked, the walk goes to the original target instead.
    if (_gap > 0) {
        const Vec2 beside = pointShortOf(MainRole::instance->getPixelPos(), _targetPos, _gap);
        if (!map.isInNoWalkAreaByPixel(beside)) _targetPos = beside;
    }
    const GridPos to = GridPos::ofPixel(_targetPos);
    if (map.isInNoWalkArea(from) || map.isInNoWalkArea(to)) {
        engine::logDebug("No walk from cell {},{} to {},{}: one is blocked", from.x, from.y, to.x, to.y);
        return false;
    }

    std::vector<Vec2> route{from.center()};
    // Blocks with different ids still count as direct when no barrier lies between the two cells;
    // only otherwise are links needed.
    const bool isDirect = map.getBlockID(from) == map.getBlockID(to) || !map.hasBarrier(from, to);
    if (!isDirect && !planCrossings(from, to, route)) return false;
    route.push_back(_targetPos);

    insertToOperateSequence<OperateFindWayBase>(_targetPos);
    // Reads `_callback` through `this`, so the sequence must outlive its queued steps. The route
    // is cleared before the callback, which may begin something new.
    insertToOperateSequence<OperateCallBack>([this] {
        sys::fire(MapEvent::MAP_CLEAN_WAY_PATH);
        if (_callback) _callback();
    });
    // Fired only after planning has succeeded, so a walk that cannot be planned never shows a
    // route.
    sys::fire(MapEvent::MAP_FIND_WAY_PATH, route);
    return true;
}

// Queues a walk to each link's entry and then the crossing itself, and adds both points to
// `route`. Fails when the blocks are not connected or a pair has no link.
bool OperateFindWayBlock::planCrossings(GridPos from, GridPos to, std::vector<Vec2>& route) {
    const config::MapConfig& grid = MapCtl::instance->getMapConfig();
    const auto blocks = FindWayUtil::instance->findWayToBlock(grid.blockAt(from), grid.blockAt(to));
    if (!blocks) return false;

    for (size_t i = 1; i < blocks->size(); ++i) {
        const int here = (*blocks)[i - 1];
        const int next = (*blocks)[i];
        const auto links = grid.linksBetween(here, next);
        if (links.empty()) return false;

        // The first block is left near the start, every other near the target.
        const Vec2 near = (i == 1 ? from : to).toVec2();
        const config::FindWayLink& link = *std::ranges::min_element(links, {}, [&](const config::FindWayLink& each) {
            return util::MathUtil::manhattan(GridPos::ofPixel(each.second).toVec2(), near);
        });
        // A link is used from `first` to `second` when the block number rises, and backwards when
        // it falls. For blocks 3, 7, 5 the step from 3 to 7 enters at `first`, and the step from 7
        // to 5 enters at `second`.
        const Vec2 entry = next < here ? link.second : link.first;
        const Vec2 exit = next < here ? link.first : link.second;
        route.insert(route.end(), {entry, exit});

        insertToOperateSequence<OperateFindWayBase>(entry, false);
        // Only a `Walk` link is crossed on foot; every other type becomes a jump that is told the
        // type.
        if (link.type == config::LinkType::Walk) {
            insertToOperateSequence<OperateFindWayBase>(exit, false);
        } else {
            insertToOperateSequence<OperateJump>(exit, link.type);
        }
    }
    return true;
}

// From (0,0) to (300,0) with a gap of 80, the distance left is 220 and the result is (220,0). With
// the target at (50,0) the difference is negative, `max` turns it into 0, and the result stays at
// `from`.
Vec2 pointShortOf(Vec2 from, Vec2 to, float gap) {
    return util::MathUtil::floored(from + (to - from).normalized() * std::max(0.f, from.distance(to) - gap));
}

}  // namespace game
