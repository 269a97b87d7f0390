// Timed gift bags: bags sold for gold below their list price while the event runs, each with a limit of purchases
// per role or none. A bag sold out for the role is refused, and so is one whose price the role cannot pay.
#include "devserver/features/operated/ChargeKinds.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

constexpr int kType = 1009;
constexpr uint32_t kEvent = 100900;
constexpr uint32_t kGold = 1;

proto::ActItem gold(uint32_t amount) {
    return {.base_id = kGold, .bind = 0, .quantity = amount};
}

/// Bag `n`: bought at most `limit` times (0 for no limit).
proto::TimedBagRow bag(uint32_t n, std::string title, int limit, uint32_t price, uint32_t listPrice, uint16_t tag,
                       std::vector<proto::ActItem> contents) {
    return {.lib_id = kEvent * 10000 + n,
            .type = std::string(1, '1'),
            .value = std::to_string(limit),
            .loss = {gold(price)},
            .gain = std::move(contents),
            .desc = std::move(title),
            .sale_img = tag,
            .before_price = {gold(listPrice)}};
}

const std::vector<proto::TimedBagRow>& bags() {
    static const std::vector<proto::TimedBagRow> rows{
        bag(1, "超值强化礼包", 3, 68, 198, 1, {{3010002, 1, 20}, {3010003, 1, 10}, {4000001, 1, 5}, {3400003, 1, 2}}),
        bag(2, "坐骑进阶礼包", 2, 188, 588, 2, {{4110101, 1, 10}, {4110103, 1, 5}, {4110104, 1, 5}, {4110102, 1, 1}}),
        bag(3, "羽翼进阶礼包", 2, 188, 588, 3, {{4110201, 1, 10}, {4110203, 1, 5}, {4110204, 1, 5}, {4110202, 1, 1}}),
        bag(4, "宝石福袋", 0, 28, 88, 4, {{3020101, 1, 2}, {3020201, 1, 2}, {3020301, 1, 2}}),
        bag(5, "至尊神兵礼包", 1, 888, 2888, 1,
            {{4110301, 1, 30}, {4110303, 1, 10}, {4110304, 1, 10}, {4110302, 1, 2}, {4000002, 1, 5}, {3400002, 1, 5}}),
    };
    return rows;
}

const proto::TimedBagRow* bagOf(uint32_t lib) {
    for (const proto::TimedBagRow& row : bags()) {
        if (row.lib_id == lib) return &row;
    }
    return nullptr;
}

/// The purchases go with the event's data, which follows each purchase.
void sendBought(Session& player, uint32_t event) {
    proto::U30824 bought{.id = event};
    for (const proto::TimedBagRow& row : bags()) {
        if (const int64_t count = timesHad(player, row.lib_id))
            bought.his.push_back({.lib = row.lib_id, .count = proto::fit(count)});
    }
    player.send(bought);
}

bool buy(GameServer& server, Session& player, uint32_t lib) {
    const proto::TimedBagRow* row = bagOf(lib);
    if (!row) return refuse(player, "礼包不存在");
    const int64_t limit = std::stoll(row->value);
    if (limit > 0 && timesHad(player, lib) >= limit) return refuse(player, "礼包已售罄");
    return pay(server, player, gainsOf(row->loss), gainsOf(row->gain));
}

const OperatedKindRegistration kTimedBags({
    .type = kType,
    .events = {{.act_id = kEvent, .group = 9, .name = "限时礼包", .res_id = "3"}},
    .describe = [](GameServer&, Session& player,
                   uint32_t actId) { player.send(proto::U30855{.act_id = actId, .libs = bags()}); },
    .data =
        [](GameServer& server, Session& player, uint32_t actId) {
            sendBought(player, actId);
            return std::optional<proto::U30804>(kindRecordOf(server, player, actId));
        },
    .claim = [](GameServer& server, Session& player, uint32_t, uint32_t lib) { return buy(server, player, lib); },
});

}  // namespace
}  // namespace devserver
