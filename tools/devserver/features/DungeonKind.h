// What a kind of dungeon brings to the dungeons' runs and lobbies, announced once from the kind's own file under its
// dungeon type: who may enter it and whom the leader takes along, the floor that a run fights, its monsters and
// kills, how its result waits, what a won run pays and counts, the result that it tells, and its lobby's purchases
// and sweeps. The dungeons' features ask the kind of the dungeon being played and switch on none; a type that no file
// announces is played by the plain rules: its entries of the day, six monsters, its row's first or pass rewards, and
// the result of a single dungeon.
//
//     const DungeonKindRegistration kTower({
//         .type = config::kTowerDungeon,
//         .floor = [](GameServer& server, Session& leader, const config::DungeonRow&) { return ...; },
//         .takesEntry = [](const DungeonRun&) { return false; },
//         .sendProgress = sendClimb,
//     });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cfg/Records.h"
#include "data/fields/Int64.h"
#include "data/proto/proto_135.h"
#include "devserver/features/KindsByType.h"

namespace config {
struct DungeonRow;
struct DungeonBuyCount;
}  // namespace config

namespace devserver {

class GameServer;
class Session;
struct DungeonCounter;

/// One run of a dungeon that is played alone or with the leader's companions, which its players share.
struct DungeonRun {
    /// A won fight may wait for its result while its kind asks, as the couple dungeon does for its question.
    enum class Phase { Starting, Fighting, Waiting, Ended };

    const config::DungeonRow* row = nullptr;
    Phase phase = Phase::Starting;
    uint32_t phaseEnds = 0;
    int total = 0;  ///< Monsters to kill.
    int born = 0;
    int kills = 0;
    int64_t exp = 0;                ///< What the kills earned, where the kind pays for each.
    int floor = 0;                  ///< Of a kind that climbs floors.
    int questionResult = 0;         ///< What the kind's hold of the result decided, as the couple dungeon's question.
    std::vector<Session*> players;  ///< The leader first, then whoever came in with it.
    std::vector<Int64> brought;     ///< The monsters that it brought, dead or alive.
};

/// How a kind holds a won run's result: `start` runs once, with the leader, as the fight is won, and the result waits
/// while `waits` says so of any of the run's players, for at most `seconds`, which the players are told as the
/// countdown of type `countdown`.
struct DungeonResultHold {
    uint32_t seconds = 0;
    int countdown = 0;
    std::function<void(GameServer&, Session& leader)> start;
    std::function<bool(GameServer&, Session& player)> waits;
};

struct DungeonKind {
    using Refusal = std::function<std::string(GameServer&, Session& player, const config::DungeonRow& row)>;

    int type = 0;  ///< The dungeon type.

    // Entering

    /// A kind that is entered from a screen of its own refuses the dungeons' entry with this text, before any other
    /// check; empty for one that is entered there.
    std::string_view enteredElsewhere;
    /// Why the role may not enter, past the level and the VIP level that the row asks, or empty; the kind's rule
    /// decides alone, its entries included. Without one, the entries left of the day decide.
    Refusal refusal;
    /// Whom the leader takes in with it once it may enter; each must be free to go and of the dungeon's level, or
    /// nobody enters. They share the run and each gets its result.
    std::function<std::vector<Session*>(GameServer&, Session& leader, const config::DungeonRow& row)> companions;
    /// The floor that the leader's run fights; none for a kind without floors.
    std::function<int(GameServer&, Session& leader, const config::DungeonRow& row)> floor;
    /// The monsters that a run kills, which come six at a time, the next six once the last have fallen; none for six.
    std::function<int()> killTarget;
    /// What a veteran has done of the kind on earlier days, set once before its first play.
    std::function<void(GameServer&, Session& player)> stockVeteran;

    // The fight

    /// Tells a player how the fight goes, in place of the kill targets of the run's floor or wave.
    std::function<void(Session& player, const DungeonRun& run)> sendFight;
    /// Runs for each kill of the run, with the player who made it, before the players are told the fight.
    std::function<void(GameServer&, Session& player, DungeonRun& run)> killed;
    /// Holds the result of a won fight.
    std::optional<DungeonResultHold> hold;
    /// The player may end the fight at once and take its result, which is then a win.
    bool settlesEarly = false;

    // The result

    /// Settles the run for the player, before it is paid, and tells whether it was won, given whether its fight was.
    std::function<bool(GameServer&, Session& player, const DungeonRun& run, bool won)> settle;
    /// What a won run pays the player, recording what it reached, given the dungeon's counter before the win; none
    /// pays the row's first rewards until the dungeon is cleared once, and its pass rewards after.
    std::function<config::Gains(GameServer&, Session& player, const DungeonRun& run, const DungeonCounter& counter)>
        rewards;
    /// Whether a won run takes an entry of the day; none always takes one.
    std::function<bool(const DungeonRun& run)> takesEntry;
    /// Tells the player the run's result with what it paid, in place of the result of a single dungeon.
    std::function<void(Session& player, const DungeonRun& run, bool won, std::vector<proto::ItemEntry> paid)> result;
    /// Tells the player what the kind keeps of its runs, after every result.
    std::function<void(GameServer&, Session& player)> sendProgress;

    // The lobby

    /// A purchase resets the day's count in place of adding an entry: it needs an entry made today, no VIP level caps
    /// it, and the day's entries are the row's alone.
    bool resetsDay = false;
    /// The most purchases a day at a VIP level's row; none for the beauty count.
    std::function<int(const config::DungeonBuyCount& most)> buyMost;
    /// Who may buy an entry, besides its prices and daily most: why not, or empty.
    Refusal purchaseRefusal;
    /// The purchase is paid in gold alone, bound gold counting for nothing.
    bool goldAlone = false;
    /// Runs after every bought entry.
    std::function<void(GameServer&, Session& player, const config::DungeonRow& row)> bought;
    /// What a sweep of the dungeon pays, having counted what it took; nothing where it refused and told the player
    /// why. A kind without one has nothing to sweep.
    std::function<std::optional<config::Gains>(GameServer&, Session& player, const config::DungeonRow& row)> sweep;
};

class DungeonKinds : public KindsByType<DungeonKind> {};
using DungeonKindRegistration = DungeonKinds::Registration;

}  // namespace devserver
