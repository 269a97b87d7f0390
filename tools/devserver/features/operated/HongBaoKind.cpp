// The red-packet event 101900: while it runs, each 300 gold that the role spends earns one guild red packet, ten at
// most. The packets are the role's own until it hands them out to its guild, once each and only while it is in one;
// a packet not handed out by the event's end has expired. The role's other red packets are not kept here.
#include <algorithm>

#include "data/proto/proto_154.h"
#include "devserver/features/guild/Guilds.h"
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

/// The role's packets of the red-packet events, by event.
struct HongBaoPackets {
    static constexpr std::string_view kKey = "hongbaoEvent";

    struct Packet {
        uint32_t id = 0;
        uint8_t status = 0;  ///< 1 once handed out.
        uint32_t expire_ts = 0;
        FIELDS(id, status, expire_ts)
    };

    std::map<int, std::vector<Packet>> byEvent;  ///< By event id.
    uint32_t lastId = 0;
    FIELDS(byEvent, lastId)
};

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
std::vector<HongBaoPackets::Packet>& packetsOf(GameServer& server, Session& player, uint32_t actId) {
    HongBaoPackets& state = player.state<HongBaoPackets>();
    std::vector<HongBaoPackets::Packet>& packets = state.byEvent[static_cast<int>(actId)];
    const int64_t earned = std::min<int64_t>(spentDuringEvent(server, player, actId) / kGoldBase, kRedMax);
    const std::optional<ScheduledEvent> event = server.feature<OpenActivityFeature>().scheduled(actId);
    const uint32_t expires = event ? ActivityCalendar::termOf(server, *event).end_time : server.now();
    while (std::ssize(packets) < earned) packets.push_back({.id = ++state.lastId, .expire_ts = expires});
    return packets;
}

proto::U15447 listOf(const std::vector<HongBaoPackets::Packet>& packets, uint32_t type) {
    proto::U15447 list{.type = type};
    for (const HongBaoPackets::Packet& packet : packets) {
        list.list.push_back({.id = packet.id,
                             .red_id = 1,
                             .status = packet.status,
                             .expire_ts = packet.expire_ts,
                             .type = 2,
                             .total_val = kGoldBase,
                             .total_num = 10});
    }
    return list;
}

proto::U30804 dataOf(GameServer& server, Session& player) {
    proto::U30804 data = kindRecordOf(server, player, kHongBaoEvent);
    data.list.push_back({.value = proto::fit(spentDuringEvent(server, player, kHongBaoEvent))});
    // Spending may have earned packets: the role hears of them with the amount.
    player.send(listOf(packetsOf(server, player, kHongBaoEvent), kHongBaoEvent));
    return data;
}

const OperatedKindRegistration kHongBaoKind({
    .type = kHongBaoType,
    .events = {{.act_id = kHongBaoEvent, .group = 3, .name = "宗门红包", .res_id = "3", .lang = kRuleText}},
    .describe =
        [](GameServer&, Session& player, uint32_t actId) {
            player.send(
                proto::U30860{.act_id = actId, .gold_base = kGoldBase, .gold_type = kSpentGold, .red_max = kRedMax});
        },
    .data = [](GameServer& server, Session& player, uint32_t) { return std::optional(dataOf(server, player)); },
    .countsSpending = true,
});

class HongBaoFeature final : public GameFeature {
    void init() override {
        handle(&HongBaoFeature::onList);
        handle(&HongBaoFeature::onHandOut);
    }

    /// Kind 0, the packets of the bag, holds nothing on this server.
    void onList(Session& player, const proto::P15446& request) {
        if (typeOfEvent(request.type) != kHongBaoType) return player.send(proto::U15447{.type = request.type});
        player.send(listOf(packetsOf(server(), player, request.type), request.type));
    }

    void onHandOut(Session& player, const proto::P15452& request) {
        if (!guildOf(server(), player.role().id)) return player.notify("你还没有加入宗门");
        for (auto& [actId, packets] : player.state<HongBaoPackets>().byEvent) {
            const auto packet = std::ranges::find(packets, request.id, &HongBaoPackets::Packet::id);
            if (packet == packets.end()) continue;
            if (packet->status != 0) return player.notify("这个红包已经发放过了");
            if (packet->expire_ts <= server().now()) return player.notify("这个红包已经过期");
            packet->status = 1;
            player.notify("红包已发放到宗门");
            return player.send(listOf(packets, static_cast<uint32_t>(actId)));
        }
        player.notify("没有这个红包");
    }
};

const GameFeature::Registration<HongBaoFeature> kRegistration;

}  // namespace
}  // namespace devserver
