// What the team dungeon's run asks of its teams: who is in the player's team, who leads it, whether all are ready,
// and the end of a team.
#pragma once

#include <optional>
#include <vector>

#include "data/fields/Int64.h"

namespace devserver {

class GameServer;

struct MultiTeamInfo {
    uint32_t id = 0;
    uint32_t dunId = 0;  ///< The team dungeon of the captain's step when the team was made.
    Int64 captain;
    std::vector<Int64> members;  ///< The captain first; made-up players too.
    std::vector<bool> ready;     ///< By member.
    uint32_t fc = 0;             ///< The combat-power limit, 0 for none.
};

/// The role's team dungeon team; none when it is in none.
std::optional<MultiTeamInfo> multiTeamOf(const GameServer& server, Int64 rid);
/// Whether the role is one of the made-up players who fill teams, whom the dungeon brings in as stand-ins.
bool isMultiTeamBot(const GameServer& server, Int64 rid);
/// Ends the team: every player in it is told that it is in no team any more, and the made-up players are free again.
void dissolveMultiTeam(GameServer& server, uint32_t teamId);

}  // namespace devserver
