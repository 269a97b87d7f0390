// The gifts earned again and again: every full amount recharged today (the recharge gift) or spent today (the consume
// gift) earns one claim of the gift, up to a number of claims a day.
#include <fmt/format.h>

#include "devserver/features/operated/ChargeKinds.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/Session.h"

namespace devserver {
namespace {

constexpr int kRechargeType = 1021;
constexpr int kConsumeType = 1022;
constexpr uint32_t kRechargeEvent = 102100;
constexpr uint32_t kConsumeEvent = 102200;
/// The period text of both: "活动时间：%s至%s".
constexpr uint32_t kRechargeGiftKindsPeriodText = 3601;

struct Gift {
    int64_t perClaim = 0;
    int64_t claimsADay = 0;
    std::vector<proto::ActItem> items;
};

const Gift& giftOf(uint32_t actId) {
    static const Gift recharge{
        .perClaim = 300, .claimsADay = 3, .items = {{4110101, 1, 5}, {3010002, 1, 10}, {4000002, 1, 2}}};
    static const Gift consume{
        .perClaim = 500, .claimsADay = 5, .items = {{3400002, 1, 2}, {4000001, 1, 5}, {3010003, 1, 5}, {20, 1, 20000}}};
    return actId == kRechargeEvent ? recharge : consume;
}

uint32_t rechargeGiftKindsLibOf(uint32_t actId) {
    return actId * 10000 + 1;
}

/// The one reward row: its claims a day, the amount of one claim, and its items as a literal of {id, bound, count}.
proto::U30851 describeGift(uint32_t actId) {
    const Gift& gift = giftOf(actId);
    std::string items = "{";
    for (const proto::ActItem& item : gift.items)
        items += fmt::format("{{{},{},{}}},", item.base_id, item.bind, item.quantity);
    items += "}";
    return {.act_id = actId,
            .libs = {rewardRow(actId, 1, std::to_string(gift.claimsADay), std::to_string(gift.perClaim), items, {})}};
}

int64_t amountToday(GameServer& server, Session& player, uint32_t actId) {
    return actId == kRechargeEvent ? rechargedToday(server, player) : spentToday(server, player);
}

/// First the amount, then today's claims with their limit.
proto::U30804 rechargeGiftDataOf(GameServer& server, Session& player, uint32_t actId) {
    proto::U30804 data = kindRecordOf(server, player, actId);
    data.list.push_back({.value = proto::fit(amountToday(server, player, actId)), .day = 1});
    data.list.push_back({.type = proto::fit(giftOf(actId).claimsADay),
                         .value = proto::fit(timesHad(player, rechargeGiftKindsLibOf(actId), today(server))),
                         .day = 0});
    return data;
}

bool rechargeGiftKindsClaim(GameServer& server, Session& player, uint32_t actId, uint32_t lib) {
    if (lib != rechargeGiftKindsLibOf(actId)) return refuse(player, "奖励不存在");
    const Gift& gift = giftOf(actId);
    const int64_t claims = timesHad(player, lib, today(server));
    if (claims >= gift.claimsADay) return refuse(player, "今日领取次数已用完");
    if (amountToday(server, player, actId) / gift.perClaim <= claims) {
        return refuse(player, actId == kRechargeEvent ? "今日充值不足" : "今日消费不足");
    }
    return pay(server, player, {}, gainsOf(gift.items));
}

const OperatedKindRegistration kRechargeGift({
    .type = kRechargeType,
    .events = {{.act_id = kRechargeEvent,
                .group = 2,
                .name = "充值有礼",
                .res_id = "10",
                .lang = kRechargeGiftKindsPeriodText}},
    .describe = [](GameServer&, Session& player, uint32_t actId) { player.send(describeGift(actId)); },
    .data = rechargeGiftDataOf,
    .claim = rechargeGiftKindsClaim,
});

const OperatedKindRegistration kConsumeGift({
    .type = kConsumeType,
    .events = {{.act_id = kConsumeEvent,
                .group = 5,
                .name = "消费有礼",
                .res_id = "11",
                .lang = kRechargeGiftKindsPeriodText}},
    .describe = [](GameServer&, Session& player, uint32_t actId) { player.send(describeGift(actId)); },
    .data = rechargeGiftDataOf,
    .claim = rechargeGiftKindsClaim,
    .countsSpending = true,
});

}  // namespace
}  // namespace devserver
