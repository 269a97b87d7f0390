// The made-up players of the social features: roles that exist only on this server, always answer requests, and lead
// or fill teams. `--bots` asks for them; their ids carry the player's server in the bits that the client reads, but for
// the last one, which belongs to a server that is merged with none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/fields/Int64.h"

namespace devserver {

class GameServer;

struct MadeUpPlayer {
    Int64 rid;
    std::string name;
    uint16_t lev = 1;
    uint8_t sex = 0;
    uint16_t icon = 0;  ///< The portrait: a row of the portrait list, one after another as the players are numbered.
    uint32_t fc = 0;
    bool online = true;
};

/// Those of the player's server `srvId`, then the one of another server; none without `--bots`.
std::vector<MadeUpPlayer> madeUpPlayers(const GameServer& server, uint32_t srvId);
const MadeUpPlayer* findMadeUpPlayer(const std::vector<MadeUpPlayer>& players, Int64 rid);

/// The players who exist only to fill the boards of `srvId` beyond the made-up players, `index` from 0. They answer
/// questions about themselves as the others do, so that every row of a board can be looked at.
MadeUpPlayer boardFiller(uint32_t srvId, uint32_t index);
inline constexpr uint32_t kBoardFillers = 45;
/// The filler of the player's server with this id; none for any other id.
std::optional<MadeUpPlayer> findBoardFiller(uint32_t srvId, Int64 rid);

/// A number from 0 to `range` - 1 of its own for each player and purpose, the same wherever it is asked.
uint32_t madeUpSpread(Int64 rid, int purpose, uint32_t range);
/// The step of a made-up player's advancement line, 1 to `kMadeUpLineSteps`: the boards rank by it, and the player's
/// details show it.
int madeUpLineStep(Int64 rid, int line);
inline constexpr int kMadeUpLineSteps = 3;
/// A made-up player has lines 1 to this many open: at least the mount, so that each has a line to look at.
int madeUpOpenLines(Int64 rid);

}  // namespace devserver
