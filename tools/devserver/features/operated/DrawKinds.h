// The draws that this server offers: the find-treasure events and the turntable, with their prizes and prices.
#pragma once

#include <vector>

#include "data/proto/proto_308.h"

namespace devserver {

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

}  // namespace devserver
