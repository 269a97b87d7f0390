// One map as the server sees it: where one can walk, and the monsters, gatherables and doors that stand on it.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "data/cfg/MonData.h"
#include "data/map/MapConfig.h"
#include "data/proto/proto_130.h"

namespace devserver {

class Session;

/// The `move_type` of a walk message.
enum MoveType : uint8_t { kMoveOnFoot = 1, kMoveByFlight = 5 };

/// Anything with a row in the monster table.
struct Creature {
    Int64 id;
    const config::MonsterRow* row = nullptr;
    engine::Vec2 home;
    engine::Vec2 position;
    int64_t hp = 0;
    double respawnIn = 0;   ///< Seconds; it is off the map while this is above 0.
    Int64 enemy;            ///< The role that it is fighting.
    double busyFor = 0;     ///< Seconds until it next steps or strikes.
    bool once = false;      ///< It does not come back once killed, as a dungeon's monsters.
    double ownRespawn = 0;  ///< Seconds it stays away once killed, where its table sets them; 0 for the usual.
    /// A boss of a boss kind, or one that a task sends the role to, whose strength is set against its fighters'
    /// levels.
    bool isMeasured = false;
    std::string name;  ///< Its own name, in place of its row's, as a banquet table bears its host's.
    /// Who may see it, where it stands for some of the players on its map only; everyone when empty.
    std::function<bool(const Session&)> seenBy;
    /// The side that it fights for, where a contest has sides: players of that side do not count it an enemy. 0 for
    /// none.
    uint32_t side = 0;

    bool isPresent() const { return respawnIn <= 0; }
    bool isFighter() const;
    /// Leaves the map, and comes back whole, on its side, after `seconds`.
    void vanish(double seconds);
    proto::MonsterInfo info() const;
};

class Land {
public:
    /// Throws when the map has no walk grid. `forReview` adds the targets that store-review mode sends the tasks to.
    explicit Land(int mapId, bool forReview = false);

    int id() const { return _grid.mapId; }
    bool isWalkable(engine::Vec2 point) const { return _grid.isWalkable(config::GridPos::ofPixel(point)); }
    /// The cell centres on the straight way from `from` to `to`, at most `limit`, as far as it is clear.
    std::vector<proto::Step> stepsTowards(engine::Vec2 from, engine::Vec2 to, size_t limit) const;

    /// A deque, so that a creature brought in while others are being struck leaves those where they are.
    std::deque<Creature>& creatures() { return _creatures; }
    /// Null when there is none, or it is off the map.
    Creature* find(Int64 id);
    /// A monster that a run brings; `once` keeps it away when killed.
    Creature& spawn(const config::MonsterRow& row, engine::Vec2 point, bool once);
    /// Brings a monster back whole at `point`.
    static void revive(Creature& creature, engine::Vec2 point);

private:
    void placeDoors();
    void placeGroup(int monsterId, engine::Vec2 centre);
    void measureTaskBoss(int monsterId);
    void placeGatherables(int gatherableId, engine::Vec2 point, int wanted);
    void place(const config::MonsterRow& row, engine::Vec2 point);

    config::MapConfig _grid;
    std::deque<Creature> _creatures;
};

proto::Step toStep(engine::Vec2 point);

inline engine::Vec2 toPoint(proto::Step step) {
    return {step.x, step.y};
}

}  // namespace devserver
