/*
 * Fills one map with creatures when it is built, then serves lookups, spawns, revivals and
 * straight-line walking on it. Doors go in first, then the small map's marks, then the tasks'
 * targets, and the later steps skip what already stands in place. Everything lands in one deque
 * through `place`, which also numbers the creatures. A creature that is killed or used up stays in
 * the deque and is only hidden by its respawn time.
 */
#include "devserver/world/Land.h"

#include <algorithm>

#include "data/cfg/ExTaskData.h"
#include "data/cfg/MapData.h"
#include "data/cfg/TaskData.h"

namespace devserver {
namespace {

using config::GridPos;
using config::MonsterObjType;
using engine::Vec2;

/// Where the members of a pack stand, from its centre.
constexpr Vec2 kPack[] = {{0, 0}, {200, 40}, {-200, -40}, {80, -160}, {-80, 160}, {-240, 160}};
/// A task's gatherables stand beside the point that the role walks to, so that the two stay apart.
constexpr Vec2 kBesideTheGatherer[] = {{-120, 0}, {120, 0}, {-240, 0}, {240, 0}};
/// A task that wants several gathers finds as many gatherables, up to this: one stands while another grows again.
constexpr int kMostGatherables = 3;

}  // namespace

bool Creature::isFighter() const {
    return row->otype == MonsterObjType::MONSTER || row->otype == MonsterObjType::BOSS;
}

// The creature is rebuilt from the listed fields, so whatever is not named, such as `enemy` and
// `busyFor`, falls back to its default. A new field that must outlive a death has to be added
// here. The temporary is complete before it is assigned, so moving `name` and `seenBy` out of the
// same object loses nothing.
void Creature::vanish(double seconds) {
    constexpr double kNever = 1e18;
    *this = {.id = id,
             .row = row,
             .home = home,
             .position = home,
             .hp = row->hp_max,
             .respawnIn = once ? kNever : seconds,
             .once = once,
             .ownRespawn = ownRespawn,
             .isMeasured = isMeasured,
             .name = std::move(name),
             .seenBy = std::move(seenBy),
             .side = side};
}

proto::MonsterInfo Creature::info() const {
    const proto::Step place = toStep(position);
    return {.id = id,
            .name = name.empty() ? row->name : name,
            .base_id = proto::fit(row->id),
            .stype = proto::fit(row->stype),
            .hp = hp,
            .hp_max = row->hp_max,
            .speed = proto::fit(row->speed),
            .x = place.x,
            .y = place.y,
            .union_ = side,
            .atked = isFighter()};
}

proto::Step toStep(Vec2 point) {
    // Converting a negative float to an unsigned type is undefined, hence the floor at 0;
    // fractions are cut off, so (-3.5, 12.9) becomes (0, 12).
    return {static_cast<uint32_t>(std::max(point.x, 0.f)), static_cast<uint32_t>(std::max(point.y, 0.f))};
}

Land::Land(int mapId, bool forReview) : _grid(config::MapConfig::load(mapId)) {
    placeDoors();
    if (const config::SmallMapRow* marks = config::MapData.smallMap.find(mapId)) {
        for (const auto& mark : marks->monster_point) placeGroup(mark.id, {mark.x, mark.y});
    }
    for (const auto& [taskId, task] : config::TaskData.DATA1) {
        const bool needsCreature = task.aim_type == config::TaskAim::Kill || task.aim_type == config::TaskAim::Gather;
        if (!needsCreature || task.aim_map != mapId) continue;
        for (const Vec2 point : task.aim_pos) {
            if (task.aim_type == config::TaskAim::Gather) {
                placeGatherables(task.aim_target, point, task.aim_value);
            } else {
                placeGroup(task.aim_target, point);
                // Runs even when `placeGroup` added nothing, since the boss may already stand
                // there from the small map's marks.
                measureTaskBoss(task.aim_target);
            }
        }
    }
    for (const auto& [rowId, row] : config::ExTaskData.task) {
        if (forReview && row.map == mapId && row.type != config::TaskAim::Talk) placeGroup(row.target, row.tpos);
    }
}

/// A door is named after the map that it leads to.
void Land::placeDoors() {
    for (const config::TransferPoint& point : config::MapData.scene.at(id()).transfer_point) {
        // The first door row whose name matches the destination is taken; a transfer point without
        // one gets no creature.
        const auto door = std::ranges::find_if(config::MonData.monster, [&](const auto& entry) {
            return entry.second.otype == MonsterObjType::DOOR &&
                   entry.second.name == config::MapData.scene.at(point.map_id).name;
        });
        if (door != config::MonData.monster.end()) place(door->second, {point.x, point.y});
    }
}

void Land::placeGroup(int monsterId, Vec2 centre) {
    constexpr float kSamePlace = 200;
    const config::MonsterRow* row = config::MonData.monster.find(monsterId);
    // Keeps marks and tasks that name the same spot from stacking packs. Any member counts, not
    // just the centre one: the member offset by (80, -160) is about 179 away and blocks a second
    // pack, while the one at (200, 40) is about 204 away and does not.
    const auto standsThere = [&](const Creature& other) {
        return other.row == row && other.home.distance(centre) < kSamePlace;
    };
    if (!row || std::ranges::any_of(_creatures, standsThere)) return;

    // Only ordinary monsters come as a pack; any other type stands alone on the exact centre,
    // without a walkability check.
    if (row->otype != MonsterObjType::MONSTER) return place(*row, centre);
    for (const Vec2 offset : kPack) {
        if (isWalkable(centre + offset)) place(*row, centre + offset);
    }
}

/// A boss that a task sends the role to fell is as strong as a role of its level, who wins against it alone, as
/// against the bosses of the boss lists.
void Land::measureTaskBoss(int monsterId) {
    for (Creature& creature : _creatures) {
        if (creature.row->id == monsterId && creature.row->otype == MonsterObjType::BOSS) creature.isMeasured = true;
    }
}

void Land::placeGatherables(int gatherableId, Vec2 point, int wanted) {
    const config::MonsterRow* row = config::MonData.monster.find(gatherableId);
    if (!row) return;
    // Tasks at one point share their gatherables, and the one that wants the most gathers sets how many stand.
    const auto standsAt = [&](Vec2 spot) {
        return std::ranges::any_of(_creatures,
                                   [&](const Creature& other) { return other.row == row && other.home == spot; });
    };
    std::vector<Vec2> spots;
    for (const Vec2 offset : kBesideTheGatherer) {
        if (isWalkable(point + offset)) spots.push_back(point + offset);
    }
    if (spots.empty()) spots.push_back(point);
    // Never grows the list, which holds at least one spot by now. With four walkable spots,
    // `wanted` 5 leaves three and 0 leaves one.
    spots.resize(std::min<size_t>(spots.size(), static_cast<size_t>(std::clamp(wanted, 1, kMostGatherables))));
    for (const Vec2 spot : spots) {
        // Spots are tried in a fixed order, so if one task placed a single gatherable here,
        // another that wants three adds just the two missing.
        if (!standsAt(spot)) place(*row, spot);
    }
}

void Land::place(const config::MonsterRow& row, Vec2 point) {
    // The low half counts from 1 in order of placing, so the third creature on map 1001 gets high
    // 1001, low 3. Ids stay unique only while nothing is erased from the deque.
    const Int64 creatureId{.high = static_cast<uint32_t>(id()), .low = static_cast<uint32_t>(_creatures.size() + 1)};
    _creatures.push_back({.id = creatureId, .row = &row, .home = point, .position = point, .hp = row.hp_max});
}

Creature& Land::spawn(const config::MonsterRow& row, Vec2 point, bool once) {
    place(row, point);
    _creatures.back().once = once;
    return _creatures.back();
}

void Land::revive(Creature& creature, Vec2 point) {
    // Restores full health and drops the old fight, but also puts the creature at its old home and
    // keeps a `once` creature away for good, so place and respawn time are set afterwards.
    creature.vanish(0);
    creature.home = creature.position = point;
    creature.respawnIn = 0;
}

Creature* Land::find(Int64 creatureId) {
    const auto found = std::ranges::find(_creatures, creatureId, &Creature::id);
    // A creature waiting to respawn counts as absent, so callers need no check of their own.
    return found != _creatures.end() && found->isPresent() ? &*found : nullptr;
}

std::vector<proto::Step> Land::stepsTowards(Vec2 from, Vec2 to, size_t limit) const {
    std::vector<proto::Step> steps;
    const GridPos goal = GridPos::ofPixel(to);
    for (GridPos cell = GridPos::ofPixel(from); cell != goal && steps.size() < limit;) {
        // Each step moves at most one cell on each axis, so the way runs diagonally first and then
        // straight: from (0, 0) to (3, 1) it visits (1, 1), (2, 1), (3, 1). There is no way round
        // an obstacle; the walk ends before the first blocked cell. The result is empty when start
        // and goal share a cell.
        cell = cell + GridPos{std::clamp(goal.x - cell.x, -1, 1), std::clamp(goal.y - cell.y, -1, 1)};
        if (!_grid.isWalkable(cell)) break;
        steps.push_back(toStep(cell.center()));
    }
    return steps;
}

}  // namespace devserver
