// Boards that another feature ranks: it names who stands on the board with what values, and the rank feature pages
// them, puts them in order and numbers them, as it does its own.
//
//     const RankBoardRegistration kBoard(17, [](const GameServer& server, const Session& player) { ... });
#pragma once

#include <functional>
#include <vector>

#include "data/proto/proto_167.h"

namespace devserver {

class GameServer;
class Session;

/// The entries of the board, in any order; their ranks are set by `val1`, the highest first.
using RankBoardSource = std::function<std::vector<proto::RankRecord>(const GameServer&, const Session& player)>;

struct RankBoardRegistration {
    RankBoardRegistration(int type, RankBoardSource source);
};

/// Null for a board that no feature ranks.
const RankBoardSource* findRankBoard(int type);

/// The board as the player's rank screen shows it, in its order, numbered from 1.
std::vector<proto::RankRecord> rankBoardOf(const GameServer& server, const Session& player, int type);

}  // namespace devserver
