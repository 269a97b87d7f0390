// Points: every gold spent since the event began earns a point, and rewards are exchanged for points, each a limited
// number of times.
#include <algorithm>

#include "devserver/features/operated/ChargeKinds.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

constexpr int kType = 1015;
constexpr uint32_t kEvent = 101500;

/// A reward for `points`, to be had `times` times.
proto::ActRow reward(uint32_t n, int points, int times, proto::ActItem item) {
    return rewardRow(kEvent, n, std::to_string(points), std::to_string(times), "", {item});
}

const std::vector<proto::ActRow>& pointsKindRewards() {
    static const std::vector<proto::ActRow> rows{
        reward(1, 100, 5, {3010002, 1, 10}), reward(2, 200, 5, {4000001, 1, 5}),  reward(3, 300, 3, {3010003, 1, 10}),
        reward(4, 500, 3, {4110101, 1, 10}), reward(5, 800, 2, {3021101, 1, 2}),  reward(6, 1200, 2, {4000304, 1, 1}),
        reward(7, 2000, 1, {5000002, 1, 1}), reward(8, 3000, 1, {4040101, 1, 1}),
    };
    return rows;
}

/// The gold spent during the event, less the points that its exchanges took.
int64_t pointsKindPointsOf(GameServer& server, Session& player, uint32_t actId) {
    int64_t points = spentDuring(server, player, actId);
    for (const proto::ActRow& row : pointsKindRewards()) points -= timesHad(player, row.lib_id) * std::stoll(row.type);
    return points;
}

/// First the points, then the times each reward has been had, under its lib as the day.
proto::U30804 pointsKindDataOf(GameServer& server, Session& player, uint32_t actId) {
    proto::U30804 data = kindRecordOf(server, player, actId);
    data.list.push_back({.value = proto::fit(std::max<int64_t>(pointsKindPointsOf(server, player, actId), 0))});
    for (const proto::ActRow& row : pointsKindRewards()) {
        if (const int64_t times = timesHad(player, row.lib_id))
            data.list.push_back({.type = proto::fit(times), .day = row.lib_id});
    }
    return data;
}

bool pointsKindClaim(GameServer& server, Session& player, uint32_t actId, uint32_t lib) {
    const auto row = std::ranges::find(pointsKindRewards(), lib, &proto::ActRow::lib_id);
    if (row == pointsKindRewards().end()) return refuse(player, "奖励不存在");
    if (timesHad(player, lib) >= std::stoll(row->value)) return refuse(player, "兑换次数已用完");
    if (pointsKindPointsOf(server, player, actId) < std::stoll(row->type)) return refuse(player, "积分不足");
    return pay(server, player, {}, gainsOf(row->gain));
}

const OperatedKindRegistration kPointsKindPoints({
    .type = kType,
    .events = {{.act_id = kEvent, .group = 5, .name = "积分兑换", .res_id = "8"}},
    .describe = [](GameServer&, Session& player,
                   uint32_t actId) { player.send(proto::U30851{.act_id = actId, .libs = pointsKindRewards()}); },
    .data = pointsKindDataOf,
    .claim = pointsKindClaim,
    .countsSpending = true,
});

}  // namespace
}  // namespace devserver
