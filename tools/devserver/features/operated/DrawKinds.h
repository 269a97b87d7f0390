// The draws that this server offers: the find-treasure events and the turntable, with their prizes, odds and prices,
// and the turntable's prize pool.
#pragma once

#include <span>
#include <vector>

#include "data/proto/proto_308.h"

namespace devserver {

class GameServer;
class Session;

/// The key items of a single and of a ten draw, and the gold that each takes without them.
struct DrawPrices {
    std::vector<proto::ActItem> one_item;
    std::vector<proto::ActItem> ten_item;
    std::vector<proto::ActItem> one_loss;
    std::vector<proto::ActItem> ten_loss;
};

/// Null for an event that is no draw.
const DrawPrices* drawPricesOf(uint32_t actId);
/// What a draw can bring, in slot order; null for an event that is no draw.
const std::vector<proto::ActItem>* drawPrizesOf(uint32_t actId);
/// How likely each prize is, in slot order, as weights out of their sum; null draws every prize alike.
const std::vector<int>* drawWeightsOf(uint32_t actId);
/// An index drawn by the weights, each index as likely as its share of their sum; none of them may be below 0.
size_t rollByWeight(std::span<const int> weights);

/// The turntable's prize pool, in yuanbao: every turn adds its stake to it, and a turn that stops on one of the first
/// three slots takes that slot's share of it. Returns what the turn won of the pool.
int64_t settleTurnTablePool(GameServer& server, Session& player, uint32_t slot);

}  // namespace devserver
