// Total charge: rewards for the gold recharged since the event began, each claimed once. Its data is the shared
// count of the event's recharge.
#include <algorithm>

#include "devserver/features/operated/ChargeKinds.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

constexpr int kTotalChargeKindType = 1010;
constexpr uint32_t kTotalChargeKindEvent = 101000;

// The amount in the fourth argument serves twice: it goes to the player as text, and
// totalChargeKindClaim parses the same text as the threshold. It must therefore stay a plain
// number, as std::stoll throws on text that does not start with one.
const std::vector<proto::ActRow>& totalChargeKindRewards() {
    static const std::vector<proto::ActRow> rows{
        rewardRow(kTotalChargeKindEvent, 1, "1", "100", "累计充值100元宝",
                  {{3010002, 1, 20}, {4000001, 1, 5}, {20, 1, 50000}}),
        rewardRow(kTotalChargeKindEvent, 2, "1", "300", "累计充值300元宝",
                  {{3010003, 1, 20}, {4110101, 1, 10}, {4000002, 1, 3}}),
        rewardRow(kTotalChargeKindEvent, 3, "1", "680", "累计充值680元宝",
                  {{3020201, 1, 3}, {4110201, 1, 10}, {4000015, 1, 5}, {3400003, 1, 5}}),
        rewardRow(kTotalChargeKindEvent, 4, "1", "1280", "累计充值1280元宝",
                  {{4110301, 1, 20}, {3021101, 1, 3}, {4000002, 1, 10}, {5000002, 1, 1}}),
        rewardRow(kTotalChargeKindEvent, 5, "1", "3280", "累计充值3280元宝",
                  {{4040101, 1, 1}, {4040201, 1, 1}, {3022101, 1, 3}, {2, 1, 500}, {4000009, 1, 2}}),
        rewardRow(kTotalChargeKindEvent, 6, "1", "6480", "累计充值6480元宝",
                  {{4040301, 1, 1}, {4040401, 1, 1}, {3023101, 1, 3}, {2, 1, 1000}}),
    };
    return rows;
}

// The rows are independent of one another and claiming spends none of the count. With 700 gold
// recharged, the rows of 100, 300 and 680 can be claimed in whatever order, and the one of 1280 is
// refused.
bool totalChargeKindClaim(GameServer& server, Session& player, uint32_t actId, uint32_t lib) {
    const auto row = std::ranges::find(totalChargeKindRewards(), lib, &proto::ActRow::lib_id);
    if (row == totalChargeKindRewards().end()) return refuse(player, "奖励不存在");
    // Asked by row id alone, without the event, so a row id must not be used again for another
    // event's reward.
    if (timesHad(player, lib) > 0) return refuse(player, "奖励已领取");
    if (rechargedDuring(server, player, actId) < std::stoll(row->value)) return refuse(player, "累计充值未达到要求");
    // The empty price makes this a gift: the recharge is a condition, not a payment.
    return pay(server, player, {}, gainsOf(row->gain));
}

const OperatedKindRegistration kTotalCharge({
    .type = kTotalChargeKindType,
    .events = {{.act_id = kTotalChargeKindEvent,
                .group = 2,
                .name = "累计充值",
                .res_id = "{2, 2005}",
                .res_id2 = "{30, 80, 70}"}},
    .describe = [](GameServer&, Session& player,
                   uint32_t actId) { player.send(proto::U30851{.act_id = actId, .libs = totalChargeKindRewards()}); },
    .claim = totalChargeKindClaim,
});

}  // namespace
}  // namespace devserver
