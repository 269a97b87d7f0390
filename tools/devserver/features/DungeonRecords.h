// What a role keeps of the dungeons that are played alone, which their runs and their lobbies share: each dungeon's
// counters of the day, the climbs of the tower and of the beauty tower's chapters, the experience dungeon's best, and
// the way back out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/fields/Fields.h"
#include "data/proto/proto_135.h"

namespace config {
struct DungeonRow;
}

namespace devserver {

class GameServer;
class Session;

/// The floors of a chapter of the beauty tower.
inline constexpr int kMeiRenFloors = 30;

struct DungeonCounter {
    int count_day = 0;
    int count_his = 0;
    int reset = 0;
    int gifted = 0;  ///< Entries of the day that a partner bought for both.
    FIELDS(count_day, count_his, reset, gifted)
};

struct DungeonClimb {
    int cell = 0;
    int cell_his = 0;
    FIELDS(cell, cell_his)
};

struct DungeonRecord {
    static constexpr std::string_view kKey = "dungeons";

    int64_t day = 0;  ///< The counters' day.
    std::map<int, DungeonCounter> counters;
    DungeonClimb tower;
    std::map<int, DungeonClimb> meiren;  ///< By chapter.
    int64_t bestExp = 0;
    int returnMap = 0;  ///< Where the role came into the dungeon from.
    int returnX = 0;
    int returnY = 0;
    bool isStocked = false;  ///< A veteran's tower has been given its floors.
    FIELDS(day, counters, tower, meiren, bestExp, returnMap, returnX, returnY, isStocked)
};

/// A new day clears the day's counters and starts the climbs from their foot again; the floors cleared before can be
/// swept. Nothing changes on the same day.
void rollDungeonDay(DungeonRecord& state, int64_t today);
/// The role's record, brought to the server's day.
DungeonRecord& dungeonsOf(const GameServer& server, Session& player);

/// Entries a day, and those bought; where a purchase resets the day's count instead, the day's entries alone.
int entriesLeft(const DungeonRecord& state, const config::DungeonRow& row);
/// Refuses an entry of a dungeon that has none left today; empty while it has.
std::string entriesRefusal(const DungeonRecord& state, const config::DungeonRow& row);
/// The counters of one dungeon as the client is told them.
proto::FubenEnterCount enterCountOf(const DungeonRecord& state, const config::DungeonRow& row);

/// Tell the client the counters of one dungeon.
void sendDungeonEntry(const GameServer& server, Session& player, const config::DungeonRow& row);

}  // namespace devserver
