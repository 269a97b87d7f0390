// The cross-server group buy 101800: each group sells one item at a discount, once to each role, for gold or bound
// gold, and pays its buyers' milestones once the purchases of the group on all servers reach them. The other servers'
// buyers are made up: so many on the first day and more on each day after.
#include <algorithm>

#include "devserver/features/operated/ChargeKinds.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameServer.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

constexpr int kTuanGouKindType = 1018;
constexpr uint32_t kTuanGouKindEvent = 101800;
constexpr uint32_t kTuanGouKindGold = 1;
constexpr uint32_t kBoundGold = 2;

struct Group {
    proto::ActItem sold;
    proto::ActItem price;
    std::string discount;  ///< In tenths, as the description writes it; empty for none.
    std::vector<std::pair<int64_t, proto::ActItem>> milestones;
    int64_t firstDayBuyers = 0;
    int64_t buyersPerDay = 0;
};

const std::vector<Group>& groups() {
    static const std::vector<Group> all{
        {{4110101, 1, 1},
         {kTuanGouKindGold, 0, 300},
         "5",
         {{10, {3010003, 1, 5}},
          {20, {4000001, 1, 5}},
          {30, {3010002, 1, 10}},
          {40, {4000011, 1, 2}},
          {50, {4000304, 1, 1}},
          {60, {5000002, 1, 1}}},
         14,
         9},
        {{4000304, 1, 1},
         {kTuanGouKindGold, 0, 880},
         "8",
         {{10, {3010003, 1, 5}}, {20, {4000001, 1, 5}}, {30, {3010002, 1, 10}}, {40, {4000011, 1, 3}}},
         6,
         5},
        {{4000011, 1, 5}, {kBoundGold, 1, 200}, "", {{5, {4000001, 1, 3}}, {15, {3010003, 1, 5}}}, 3, 4},
    };
    return all;
}

/// Group g (from 1) buys at row 10 g and pays its milestones at rows 10 g + 1 on.
constexpr uint32_t kRowsPerGroup = 10;

uint32_t purchaseLib(size_t group) {
    return kTuanGouKindEvent * 10000 + static_cast<uint32_t>(group + 1) * kRowsPerGroup;
}

proto::U30851 tuanGouKindDescription() {
    proto::U30851 rows{.act_id = kTuanGouKindEvent};
    for (size_t g = 0; g < groups().size(); ++g) {
        const Group& group = groups()[g];
        const std::string number = fmt::format("{}", g + 1);
        proto::ActRow purchase =
            rewardRow(kTuanGouKindEvent, (g + 1) * kRowsPerGroup, number, "0", group.discount, {group.sold});
        purchase.loss = {group.price};
        rows.libs.push_back(std::move(purchase));
        for (size_t m = 0; m < group.milestones.size(); ++m) {
            const auto& [buyers, gain] = group.milestones[m];
            rows.libs.push_back(rewardRow(kTuanGouKindEvent, static_cast<uint32_t>((g + 1) * kRowsPerGroup + m + 1),
                                          number, fmt::format("{}", buyers), "", {gain}));
        }
    }
    return rows;
}

bool bought(Session& player, uint32_t lib) {
    const std::vector<uint32_t> claimed = OpenActivityFeature::claimedOf(player, kTuanGouKindEvent, false, 0);
    return std::ranges::find(claimed, lib) != claimed.end();
}

/// The purchases of the group so far: the made-up buyers of the event's days and the role's own.
int64_t buyersOf(GameServer& server, Session& player, size_t group) {
    const std::optional<ScheduledEvent> event = server.feature<OpenActivityFeature>().scheduled(kTuanGouKindEvent);
    const int64_t day = event ? ActivityCalendar::eventDay(server, *event) : 0;
    const Group& row = groups()[group];
    const int64_t madeUp = day > 0 ? row.firstDayBuyers + (day - 1) * row.buyersPerDay : 0;
    return madeUp + (bought(player, purchaseLib(group)) ? 1 : 0);
}

proto::U30804 tuanGouKindDataOf(GameServer& server, Session& player, uint32_t actId) {
    proto::U30804 data = kindRecordOf(server, player, actId);
    for (size_t g = 0; g < groups().size(); ++g)
        data.list.push_back({.type = static_cast<uint32_t>(g + 1), .value = proto::fit(buyersOf(server, player, g))});
    return data;
}

bool tuanGouClaim(GameServer& server, Session& player, uint32_t, uint32_t lib) {
    const uint32_t row = lib - kTuanGouKindEvent * 10000;
    const size_t g = row / kRowsPerGroup;
    const size_t m = row % kRowsPerGroup;
    if (lib <= kTuanGouKindEvent * 10000 || g < 1 || g > groups().size()) return refuse(player, "商品不存在");
    const Group& group = groups()[g - 1];
    if (m > group.milestones.size()) return refuse(player, "商品不存在");
    if (bought(player, lib)) return refuse(player, m == 0 ? "每人限购一次" : "奖励已领取");
    if (m == 0) {
        return pay(server, player, {{.base_id = static_cast<int>(group.price.base_id), .num = group.price.quantity}},
                   gainsOf({group.sold}));
    }
    if (!bought(player, purchaseLib(g - 1))) return refuse(player, "购买后才能领取团购奖励");
    const auto& [need, gain] = group.milestones[m - 1];
    if (buyersOf(server, player, g - 1) < need) return refuse(player, "团购人数未达到");
    return pay(server, player, {}, gainsOf({gain}));
}

const OperatedKindRegistration kTuanGou({
    .type = kTuanGouKindType,
    .events = {{.act_id = kTuanGouKindEvent, .group = 5, .name = "跨服团购", .res_id = "9"}},
    .describe = [](GameServer&, Session& player, uint32_t) { player.send(tuanGouKindDescription()); },
    .data = tuanGouKindDataOf,
    .claim = tuanGouClaim,
});

}  // namespace
}  // namespace devserver
