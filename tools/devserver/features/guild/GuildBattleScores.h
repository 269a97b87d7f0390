// What the guild battle's players earn: each player's and each guild's score over one battle, the score thresholds that
// pay as a player passes them, the places that pay the leading guilds' members at the battle's end, and the guild that
// led the last battle, whose chief is the first chief. They are kept in the server's own file, so that a restart during
// a battle takes the battle up where it was: nothing earned in it is lost, and nothing is paid twice.
#pragma once

#include <vector>

#include "data/fields/Fields.h"
#include "data/fields/Int64.h"

namespace devserver {

class GameServer;
class Session;
struct Guild;

struct GuildBattleRecord {
    static constexpr std::string_view kKey = "guildBattle";

    struct Score {
        Int64 id;  ///< A role's, or a guild's.
        uint32_t points = 0;
        FIELDS(id, points)
    };

    uint32_t endsAt = 0;  ///< The end of the battle that these scores are of; 0 while none is under way.
    std::vector<Score> players;
    std::vector<Score> guilds;
    Int64 lastWinner;  ///< The guild that led when the last battle ended.
    FIELDS(endsAt, players, guilds, lastWinner)
};

class GuildBattleScores {
public:
    explicit GuildBattleScores(GameServer& server) : _server(server) {}

    /// The battle that runs until `endsAt` is the one under way: one that ended before it is settled first. A battle
    /// that the game master starts again runs to a new end and stays the same battle while the old end is to come.
    void runUntil(uint32_t endsAt);
    /// No battle runs: the one under way, if any, ends. Its leading guild gives the first chief, and the places 1 to 9
    /// pay each member of their guilds who is online. Called once more, it does nothing.
    void settle();
    bool isUnderWay() const { return record().endsAt != 0; }

    uint32_t ofPlayer(Int64 rid) const;
    uint32_t ofGuild(Int64 gid) const;
    /// Adds to a player's score and to its guild's (none for `gid` zero), which takes a share of the player's too.
    /// Each threshold of the battle's table that the player passes pays `payee` once a battle; a made-up fighter has
    /// none.
    void add(Int64 rid, Int64 gid, uint32_t own, uint32_t forGuild, Session* payee);
    /// The guilds by score, best first, the earlier of equals first.
    std::vector<GuildBattleRecord::Score> rankedGuilds() const;
    /// The guild that led the last battle; null before the first or once it is gone.
    const Guild* lastWinner() const;

private:
    GuildBattleRecord& record() const;
    void payPlaces();

    GameServer& _server;
};

}  // namespace devserver
