// The made-up players of the social features: roles that exist only on this server, always answer requests, and lead
// or fill teams. `--bots` asks for them; their ids carry the player's server in the bits that the client reads, but for
// the last one, which belongs to a server that is merged with none.
#pragma once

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
    uint32_t fc = 0;
    bool online = true;
};

/// Those of the player's server `srvId`, then the one of another server; none without `--bots`.
std::vector<MadeUpPlayer> madeUpPlayers(const GameServer& server, uint32_t srvId);
const MadeUpPlayer* findMadeUpPlayer(const std::vector<MadeUpPlayer>& players, Int64 rid);

}  // namespace devserver
