// The item exchange 100200: roses, copper and bound gold given up for flowers and pills, each exchange within its
// limit: those of limit kind 1 for the whole event, the others for each day. Its data lists the exchanges left.
#include <algorithm>

#include "devserver/bag/BagFeature.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"

namespace devserver {
namespace {

// Trades fixed bundles of items, driven by one static table that supplies the client's rows, the
// limits, and the costs and gains of a claim. What is left of a limit is not stored but worked out
// from the list of claims made, and both the data and the claim use that same calculation. The
// claim only moves the items and reports success by its return value; it does not write the list
// of claims itself.
constexpr uint32_t kExchange = 100200;
constexpr int kLimitInAll = 1;

struct Exchange {
    proto::ActRow row;
    // The value kLimitInAll counts claims over the whole event, and any other value counts today's
    // only. The row's type repeats the kind as text for the client, so the two must be changed
    // together.
    int limitKind = kLimitInAll;
    int64_t limit = 0;
};

// The event number is followed by four digits for the exchange: libOf(3) is 1002000003. An n of
// 10000 or more would run into the next event's numbers.
constexpr uint32_t libOf(uint32_t n) {
    return kExchange * 10000 + n;
}

const std::vector<Exchange>& exchanges() {
    static const std::vector<Exchange> all{
        {{.lib_id = libOf(1),
          .type = "1",
          .loss = {{.base_id = 4000301, .quantity = 3}, {.base_id = 20, .quantity = 10000}},
          .gain = {{.base_id = 4000306, .quantity = 1}}},
         kLimitInAll,
         5},
        {{.lib_id = libOf(2),
          .type = "1",
          .loss = {{.base_id = 4000301, .quantity = 9},
                   {.base_id = 4000306, .quantity = 1},
                   {.base_id = 2, .quantity = 100}},
          .gain = {{.base_id = 4000302, .quantity = 1}}},
         kLimitInAll,
         2},
        {{.lib_id = libOf(3),
          .type = "2",
          .loss = {{.base_id = 4000301, .quantity = 2}},
          .gain = {{.base_id = 4000001, .quantity = 2}}},
         2,
         3},
        {{.lib_id = libOf(4),
          .type = "2",
          .loss = {{.base_id = 4000301, .quantity = 5},
                   {.base_id = 20, .quantity = 5000},
                   {.base_id = 3010003, .quantity = 2},
                   {.base_id = 2, .quantity = 50}},
          .gain = {{.base_id = 4110101, .quantity = 2}}},
         2,
         3},
    };
    return all;
}

proto::U30851 description() {
    proto::U30851 rows{.act_id = kExchange};
    for (const Exchange& exchange : exchanges()) rows.libs.push_back(exchange.row);
    return rows;
}

// The list of claims holds an id once for each time it was claimed, so counting the id gives the
// exchanges made: a limit of 3 with two claims today leaves 1. The result stops at 0 even if more
// claims are on record than the limit allows.
int64_t leftOf(GameServer& server, Session& player, const Exchange& exchange) {
    const bool today = exchange.limitKind != kLimitInAll;
    const std::vector<uint32_t> made =
        OpenActivityFeature::claimedOf(player, kExchange, today, server.feature<OpenActivityFeature>().today());
    return std::max<int64_t>(exchange.limit - std::ranges::count(made, exchange.row.lib_id), 0);
}

proto::U30804 exchangeKindDataOf(GameServer& server, Session& player) {
    proto::U30804 data = kindRecordOf(server, player, kExchange);
    // The client gets the number left for each exchange instead of the history of claims.
    data.his.clear();
    for (const Exchange& exchange : exchanges())
        data.list.push_back({.type = exchange.row.lib_id, .value = proto::fit(leftOf(server, player, exchange))});
    return data;
}

// All checks come before the first change to the bag, so a refusal up to that point costs the
// player nothing.
bool exchangeClaim(GameServer& server, Session& player, uint32_t, uint32_t lib) {
    const auto exchange = std::ranges::find(exchanges(), lib, [](const Exchange& one) { return one.row.lib_id; });
    // The comma operator sends the notice first and then makes false the returned value; the
    // refusals below work the same way.
    if (exchange == exchanges().end()) return player.notify("没有这个兑换"), false;
    if (leftOf(server, player, *exchange) == 0) return player.notify("兑换次数已用完"), false;
    BagFeature& bag = server.feature<BagFeature>();
    const config::Losses costs = gainsOf(exchange->row.loss);
    const config::Gains gains = gainsOf(exchange->row.gain);
    if (!bag.has(player, costs)) return player.notify("兑换材料不足"), false;
    // The costs are passed along with the gains because they leave the bag before the gains
    // arrive.
    if (!BagFeature::hasRoom(player, gains, costs)) return player.notify(BagFeature::kNoRoom), false;
    // Taking comes before giving, and its result is checked, so a failed payment ends the exchange
    // with nothing handed out.
    if (!bag.take(player, costs)) return player.notify("兑换材料不足"), false;
    bag.give(player, gains);
    return true;
}

const OperatedKindRegistration kExchangeKind({
    .type = 1002,
    .events = {{.act_id = kExchange, .group = 3, .name = "七夕兑换", .res_id = "5", .lang = 3601}},
    .describe = [](GameServer&, Session& player, uint32_t) { player.send(description()); },
    .data = [](GameServer& server, Session& player,
               uint32_t) { return std::optional(exchangeKindDataOf(server, player)); },
    .claim = exchangeClaim,
});

}  // namespace
}  // namespace devserver
