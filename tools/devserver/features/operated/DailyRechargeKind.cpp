// Daily recharge: the n-th reward asks for n days with a recharge since the event began and for an amount recharged
// today; each is claimed once.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/features/operated/ChargeKinds.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

// Offers a reward ladder in which a growing number of recharge days is paired with a fixed amount
// for today. One row list, built on first use, serves both sides: the description sends it to the
// client, and the claim reads its conditions back out of the same rows. The data callback and the
// claim call the same two counting helpers, so the progress that the client sees is measured as
// the claim measures it.
constexpr int kType = 1011;
constexpr uint32_t kEvent = 101100;
constexpr int kDailyAmount = 60;

const std::vector<proto::ActRow>& dailyRechargeRewards() {
    static const std::vector<proto::ActRow> rows = [] {
        // Each day's reward is richer than the one before.
        const std::vector<std::vector<proto::ActItem>> gains{
            {{3010002, 1, 10}, {4000001, 1, 3}, {20, 1, 20000}},
            {{3010003, 1, 10}, {4110101, 1, 5}, {4000001, 1, 5}},
            {{4110201, 1, 5}, {3020101, 1, 2}, {4000015, 1, 3}, {20, 1, 50000}},
            {{4110301, 1, 8}, {3021101, 1, 2}, {4000002, 1, 3}},
            {{4110401, 1, 8}, {3022201, 1, 2}, {4000002, 1, 5}, {2, 1, 200}},
            {{4110501, 1, 10}, {3023101, 1, 2}, {3400003, 1, 5}, {2, 1, 300}},
            {{4040101, 1, 1}, {3024201, 1, 2}, {5000002, 1, 1}, {2, 1, 500}},
        };
        std::vector<proto::ActRow> made;
        // Days count from 1 and the gains from 0: day 3 asks for three recharge days and pays
        // gains[2]. Another entry in the gains adds another day to the ladder.
        for (uint32_t day = 1; day <= gains.size(); ++day) {
            made.push_back(rewardRow(kEvent, day, std::to_string(day), std::to_string(kDailyAmount),
                                     fmt::format("累计{}天充值满{}元宝", day, kDailyAmount), gains[day - 1]));
        }
        return made;
    }();
    return rows;
}

/// The days with a recharge and today's amount.
proto::U30804 dailyRechargeDataOf(GameServer& server, Session& player, uint32_t actId) {
    // The day count travels in the entry's type and today's amount in its value, the same places
    // where a reward row keeps its two conditions.
    proto::U30804 data = kindRecordOf(server, player, actId);
    data.list.push_back({.type = proto::fit(rechargeDaysDuring(server, player, actId)),
                         .value = proto::fit(rechargedToday(server, player))});
    return data;
}

// The checks run from the row's existence to today's amount, and the first that fails answers the
// player. With three recharge days but only 50 recharged today, the third reward passes the day
// check and is refused on the amount, as 50 is below 60.
bool claim(GameServer& server, Session& player, uint32_t actId, uint32_t lib) {
    const auto row = std::ranges::find(dailyRechargeRewards(), lib, &proto::ActRow::lib_id);
    if (row == dailyRechargeRewards().end()) return refuse(player, "奖励不存在");
    if (timesHad(player, lib) > 0) return refuse(player, "奖励已领取");
    // The conditions are stored as text, and std::stoll throws on text that does not start with a
    // number, so the type and value of each row must stay plain decimals.
    if (rechargeDaysDuring(server, player, actId) < std::stoll(row->type)) return refuse(player, "充值天数不足");
    if (rechargedToday(server, player) < std::stoll(row->value)) return refuse(player, "今日充值不足");
    return pay(server, player, {}, gainsOf(row->gain));
}

const OperatedKindRegistration kDailyRecharge({
    .type = kType,
    .events = {{.act_id = kEvent, .group = 2, .name = "每日充值", .res_id = "{1, 2}", .res_id2 = "{-270, -300, 85}"}},
    .describe = [](GameServer&, Session& player,
                   uint32_t actId) { player.send(proto::U30851{.act_id = actId, .libs = dailyRechargeRewards()}); },
    .data = dailyRechargeDataOf,
    .claim = claim,
});

}  // namespace
}  // namespace devserver
