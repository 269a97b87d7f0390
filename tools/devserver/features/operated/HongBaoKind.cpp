// The red-packet event 101900: while it runs, each 300 gold that the role spends earns one guild red packet, ten at
// most. The packets are the role's own until it hands them out to its guild, once each and only while it is in one;
// a packet not handed out by the event's end has expired. The red packets' own feature keeps them, hands them out and
// lets the guild grab them.
#include <algorithm>

#include "data/proto/proto_154.h"
#include "devserver/features/hongbao/RedPackets.h"
#include "devserver/features/operated/KindRecords.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameFeature.h"

namespace devserver {
namespace {

constexpr int kHongBaoType = 1019;
constexpr uint32_t kHongBaoEvent = 101900;
constexpr uint32_t kGoldBase = 300;
constexpr uint8_t kSpentGold = 1;  ///< The amount counted is gold spent.
constexpr uint16_t kRedMax = 10;
constexpr uint32_t kRuleText = 3652;
/// The guild table's red packet of an event.
constexpr uint32_t kEventPacket = 5;

int64_t spentDuringEvent(GameServer& server, Session& player, uint32_t actId) {
    const std::optional<ScheduledEvent> event = server.feature<OpenActivityFeature>().scheduled(actId);
    if (!event) return 0;
    const OpenActivityFeature::Counters& counters = OpenActivityFeature::countersOf(player);
    int64_t spent = 0;
    for (int day = 1; day <= ActivityCalendar::eventDay(server, *event); ++day)
        spent += counters.consumedOn(event->firstDay + day - 1);
    return spent;
}

/// Gives the role the packets that its spending has earned so far.
void topUp(GameServer& server, Session& player, uint32_t actId) {
    const int64_t earned = std::min<int64_t>(spentDuringEvent(server, player, actId) / kGoldBase, kRedMax);
    const std::optional<ScheduledEvent> event = server.feature<OpenActivityFeature>().scheduled(actId);
    const uint32_t expires = event ? ActivityCalendar::termOf(server, *event).end_time : server.now();
    for (int64_t i = std::ssize(redPacketsOf(player.role(), actId)); i < earned; ++i) {
        grantRedPacket(
            player.role(), actId,
            {.red_id = kEventPacket, .type = 2, .total_val = kGoldBase, .total_num = 10, .expire_ts = expires});
    }
}

const RedPacketSourceRegistration kSource([](uint32_t kind) { return kind == kHongBaoEvent; }, topUp);

proto::U30804 hongBaoDataOf(GameServer& server, Session& player) {
    proto::U30804 data = kindRecordOf(server, player, kHongBaoEvent);
    data.list.push_back({.value = proto::fit(spentDuringEvent(server, player, kHongBaoEvent))});
    // Spending may have earned packets: the role hears of them with the amount.
    sendRedPackets(server, player, kHongBaoEvent);
    return data;
}

const OperatedKindRegistration kHongBaoKind({
    .type = kHongBaoType,
    .events = {{.act_id = kHongBaoEvent, .group = 3, .name = "宗门红包", .res_id = "hongbao", .lang = kRuleText}},
    .describe =
        [](GameServer&, Session& player, uint32_t actId) {
            player.send(
                proto::U30860{.act_id = actId, .gold_base = kGoldBase, .gold_type = kSpentGold, .red_max = kRedMax});
        },
    .data = [](GameServer& server, Session& player, uint32_t) { return std::optional(hongBaoDataOf(server, player)); },
    .countsSpending = true,
});

}  // namespace
}  // namespace devserver
