// What other features ask of the teams.
#pragma once

#include <vector>

#include "data/fields/Int64.h"

namespace devserver {

class GameServer;

/// The role's team, the leader first; empty when it has none.
std::vector<Int64> teamMembersOf(const GameServer& server, Int64 rid);

}  // namespace devserver
