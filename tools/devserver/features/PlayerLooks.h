// A role's looks as the player information answers carry them, for the features that draw other players' figures.
#pragma once

#include <vector>

#include "data/proto/proto_173.h"

namespace devserver {

class GameServer;

/// An online player's own looks, or those of a made-up player of `srvId`; none for anyone else.
std::vector<proto::ShowArg> looksOfPlayer(const GameServer& server, Int64 rid, uint32_t srvId);

}  // namespace devserver
