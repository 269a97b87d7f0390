// What the dungeons keep of a role that other features show: the tower's best floor, by which the tower's rank board
// ranks the role; what other features hear of the dungeons' runs and purchases; and what a dungeon that another
// feature runs, as the team dungeon, shares with the others: the day's entries and the way back out. What a kind of
// dungeon brings to the runs is its `DungeonKind`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/fields/Int64.h"
#include "engine/base/Geometry.h"

namespace config {
struct DungeonRow;
}

namespace devserver {

class GameServer;
class Role;
class Session;

using DungeonCleared = std::function<void(Session& player, const config::DungeonRow& row)>;

/// The players of the role's run, the leader first; empty when it runs none.
std::vector<Session*> dungeonRunPlayers(const GameServer& server, Session& player);
/// Runs after every won run of a dungeon that is played alone.
void onDungeonCleared(const GameServer& server, DungeonCleared cleared);
/// The entries of the dungeon that the role has bought today; the role need not be online.
int dungeonPurchasesToday(const GameServer& server, Role& role, int dungeonId);
/// Gives the role one more entry of the day, as one that its partner bought for both, leaving its own buys as they
/// were; tells it if online.
void addDungeonPurchase(const GameServer& server, Role& role, int dungeonId);
/// Whether the role is fighting in a run of that dungeon now, or has won it and waits for the result.
bool isRunningDungeon(const GameServer& server, Session& player, int dungeonId);
/// How the question of the role's run went, for the result of all its players.
void setDungeonQuestionResult(const GameServer& server, Session& player, int result);

/// The highest floor of the tower that the role has ever cleared; 0 before it has climbed. The role need not be online.
int towerBestFloor(Role& role);

/// Null for an id that no dungeon has.
const config::DungeonRow* findDungeonRow(int id);
/// Where the role comes into the dungeon.
engine::Vec2 dungeonEntrance(const config::DungeonRow& row);
/// Brings `count` of the dungeon's monsters, whole, to its lair a little way in from its entrance, those that an
/// earlier run left gone first, and adds them to `brought`, the run's own; gives how many came. None of a live run's
/// monsters comes back under its id, as its players' clients may still show it dying.
int bringDungeonMonsters(const GameServer& server, const config::DungeonRow& row, int count,
                         std::vector<Int64>& brought);
/// The entries of the dungeon that the role has used today.
int entriesUsedToday(const GameServer& server, Session& player, int dungeonId);
/// Counts an entry of the dungeon, or a clear of it, and tells the client the dungeon's counters.
void countEntry(const GameServer& server, Session& player, int dungeonId);
void countClear(const GameServer& server, Session& player, int dungeonId);
/// Notes where the role stands, outside any dungeon, as the place that leaving the next dungeon brings it back to.
void rememberWayBack(const GameServer& server, Session& player);
/// Brings the role back to where it came into the dungeon from.
void sendOutOfDungeon(const GameServer& server, Session& player);

}  // namespace devserver
