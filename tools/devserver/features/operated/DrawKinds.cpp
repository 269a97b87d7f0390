// The find-treasure event 100300, with sixteen prizes (the last two its great ones), and the turntable 102400, with
// ten: a key item for a draw and gold without. The turntable's first slots are the rarest, and pay a share of its
// prize pool besides their prize.
#include "devserver/features/operated/DrawKinds.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "devserver/bag/BagFeature.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

// Keeps one table of draws, keyed by event, and hands out pointers into it for prices, prizes and
// weights. Both event kinds describe themselves from that table, so what the client is shown
// matches what the lookups return. The roll works on any list of weights and yields an index from
// 0, while the pool's settlement expects a slot from 1. The pool is one number shared by all
// players: a settlement changes it, and the turntable's data reports it.
constexpr uint32_t kTreasureEvent = 100300;
constexpr uint32_t kTurnTableEvent = 102400;
constexpr uint32_t kGold = 1;

struct Draw {
    DrawPrices prices;
    std::vector<proto::ActItem> prizes;
    // When given, it holds one weight for each prize in the same order, since the rolled index is
    // meant to pick the prize. The turntable's ten weights add up to 100, so each reads as a
    // percentage: slot 1 comes up in 1 of 100 turns, slot 3 in 6.
    std::vector<int> weights;  ///< Empty for prizes alike.
};

/// What the pool holds when the server starts, and what a turn adds to it.
constexpr int64_t kPoolStart = 8888;
constexpr int64_t kPoolStake = 10;
/// The shares of the pool, in per cent, that the first three slots take.
constexpr std::array<int64_t, 3> kPoolShares{50, 20, 10};
constexpr int kPercent = 100;

// Built on the first call and constant afterwards, so pointers into its entries stay valid while
// the server runs. The order of the prizes is the slot order, so moving a prize also changes its
// weight and, in the turntable's first three slots, the pool share that comes with it.
const std::map<uint32_t, Draw>& draws() {
    static const std::map<uint32_t, Draw> all{
        {kTreasureEvent,
         {.prices = {.one_item = {{.base_id = 4000603, .bind = 0, .quantity = 1}},
                     .ten_item = {{.base_id = 4000603, .bind = 0, .quantity = 10}},
                     .one_loss = {{.base_id = kGold, .quantity = 20}},
                     .ten_loss = {{.base_id = kGold, .quantity = 180}}},
          .prizes = {{.base_id = 4110101, .quantity = 1},
                     {.base_id = 3010003, .quantity = 5},
                     {.base_id = 4000011, .quantity = 2},
                     {.base_id = 4000008, .quantity = 1},
                     {.base_id = 26, .quantity = 50},
                     {.base_id = 4000101, .quantity = 1},
                     {.base_id = 3010001, .quantity = 5},
                     {.base_id = 4020201, .quantity = 1},
                     {.base_id = 9000012, .quantity = 1},
                     {.base_id = 4000002, .quantity = 2},
                     {.base_id = 4000011, .quantity = 5},
                     {.base_id = 3010003, .quantity = 10},
                     {.base_id = 26, .quantity = 200},
                     {.base_id = 4000008, .quantity = 3},
                     {.base_id = 4110101, .quantity = 5},
                     {.base_id = 4020201, .quantity = 3}}}},
        {kTurnTableEvent,
         {.prices = {.one_item = {{.base_id = 4000604, .quantity = 1}},
                     .ten_item = {{.base_id = 4000604, .quantity = 10}},
                     .one_loss = {{.base_id = kGold, .quantity = 30}},
                     .ten_loss = {{.base_id = kGold, .quantity = 270}}},
          .prizes = {{.base_id = 3010003, .quantity = 3},
                     {.base_id = 4000011, .quantity = 1},
                     {.base_id = 26, .quantity = 20},
                     {.base_id = 4000101, .quantity = 1},
                     {.base_id = 3010001, .quantity = 3},
                     {.base_id = 4000002, .quantity = 1},
                     {.base_id = 4000008, .quantity = 1},
                     {.base_id = 26, .quantity = 88},
                     {.base_id = 4020201, .quantity = 1},
                     {.base_id = 4110101, .quantity = 1}},
          .weights = {1, 3, 6, 14, 14, 14, 14, 12, 11, 11}}},
    };
    return all;
}

// An event outside the table gives null, which the public lookups below pass on to their callers.
const Draw* drawOf(uint32_t actId) {
    const auto found = draws().find(actId);
    return found == draws().end() ? nullptr : &found->second;
}

const OperatedKindRegistration kTreasure({
    .type = 1003,
    .events = {{.act_id = kTreasureEvent, .group = 1, .name = "七夕寻宝", .res_id = "1007"}},
    .describe =
        [](GameServer&, Session& player, uint32_t actId) {
            // Dereferenced without a check because this kind's only event is a key of the table;
            // an event added to the registration needs its entry there too.
            const Draw& draw = *drawOf(actId);
            proto::U30853 config{.act_id = actId,
                                 .one_item = draw.prices.one_item,
                                 .ten_item = draw.prices.ten_item,
                                 .one_loss = draw.prices.one_loss,
                                 .ten_loss = draw.prices.ten_loss};
            // Slots count from 1 and the vector from 0, so lib_id 16 carries prizes[15].
            for (uint32_t slot = 1; slot <= draw.prizes.size(); ++slot)
                config.libs.push_back({.lib_id = slot, .gain = {draw.prizes[slot - 1]}});
            player.send(config);
        },
});

/// The turntable's pool, one for the whole server.
class TurnTablePool final : public GameFeature {
public:
    int64_t pool = kPoolStart;
};

const GameFeature::Registration<TurnTablePool> kPool;

const OperatedKindRegistration kTurnTable({
    .type = 1024,
    .events = {{.act_id = kTurnTableEvent, .group = 7, .name = "幸运转盘", .res_id = "7"}},
    .describe =
        [](GameServer&, Session& player, uint32_t actId) {
            // As with the treasure event, this relies on the registered event having an entry in
            // the table.
            const Draw& draw = *drawOf(actId);
            player.send(proto::U30861{.act_id = actId,
                                      .show_gain = draw.prizes,
                                      .one_item = draw.prices.one_item,
                                      .ten_item = draw.prices.ten_item,
                                      .one_loss = draw.prices.one_loss,
                                      .ten_loss = draw.prices.ten_loss});
        },
    // The pool stands in the first entry of the data, as the turntable's window reads it.
    .data =
        [](GameServer& server, Session& player, uint32_t actId) {
            proto::U30804 data = kindRecordOf(server, player, actId);
            // The assignment replaces whatever list the record brought, so that the pool is sure
            // to be the first entry and the only one.
            data.list = {{.type = 1, .value = proto::fit(server.feature<TurnTablePool>().pool)}};
            return std::optional(data);
        },
});

}  // namespace

// Null has two meanings here: no such draw, or a draw whose prizes are all alike. A caller who
// must tell them apart can ask drawPrizesOf, which is null only for the first.
const std::vector<int>* drawWeightsOf(uint32_t actId) {
    const Draw* draw = drawOf(actId);
    return draw && !draw->weights.empty() ? &draw->weights : nullptr;
}

// Takes a number from 1 up to the sum and subtracts the weights in turn until nothing is left.
// With weights 1, 3, 6, a pick of 1 gives index 0, 2 to 4 give index 1, and 5 to 10 give index 2.
// A weight of 0 is never hit, since the pick is still above 0 when its turn comes.
size_t rollByWeight(std::span<const int> weights) {
    // The upper bound is held at 1 at least, so that an empty list or weights that are all 0 still
    // give the roll a valid range.
    int pick = GameServer::roll(1, std::max(1, std::accumulate(weights.begin(), weights.end(), 0)));
    for (size_t i = 0; i < weights.size(); ++i) {
        pick -= weights[i];
        if (pick <= 0) return i;
    }
    // Reached when no weight used up the pick: all of them 0 gives the last index. An empty list
    // gives 0, which is no valid index into it, so the caller must not use it as one.
    return weights.empty() ? 0 : weights.size() - 1;
}

// The stake goes in before the share is worked out, so the winner also takes part of the own
// stake. From 8888 the pool rises to 8898; slot 1 then wins 4449 and leaves 4449, slot 2 wins 1779
// and leaves 7119, and slot 4 wins nothing and leaves 8898.
int64_t settleTurnTablePool(GameServer& server, Session& player, uint32_t slot) {
    int64_t& pool = server.feature<TurnTablePool>().pool;
    pool += kPoolStake;
    if (slot < 1 || slot > kPoolShares.size()) return 0;
    // Multiplied before dividing, as the share divided first would be 0. The division rounds down,
    // and the fraction stays in the pool.
    const int64_t won = pool * kPoolShares[slot - 1] / kPercent;
    pool -= won;
    server.feature<BagFeature>().give(player, {{.base_id = 1, .num = won}});
    return won;
}

const DrawPrices* drawPricesOf(uint32_t actId) {
    const Draw* draw = drawOf(actId);
    return draw ? &draw->prices : nullptr;
}

const std::vector<proto::ActItem>* drawPrizesOf(uint32_t actId) {
    const Draw* draw = drawOf(actId);
    return draw ? &draw->prizes : nullptr;
}

}  // namespace devserver
