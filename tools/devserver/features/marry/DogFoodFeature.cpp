// The show-love packets. A role that is not single sends a normal or a luxury packet a few times a day: the first cost
// of its row is paid, the sender gets its gains, and the whole server hears of it, with a link that grabs a share.
// A packet holds its kind's ordinary shares and one more, the best; each role grabs one share once, and the online
// made-up players grab a few at once, as eager guests would. A grab that comes too late, or for a packet that is
// not there, gets a notice; a grab that comes again shows the list as it is. The sender paid for its packets, which are
// kept with its role, its last few of them; a grab is written into the sender's file before the grabber is paid.
#include <map>

#include "data/cfg/MarryData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_309.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ChatLines.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/marry/Bonds.h"
#include "devserver/game/GameFeature.h"

namespace devserver {
namespace {

constexpr uint8_t kLuxury = 2;
constexpr uint32_t kAnnouncement = 370;
/// How many made-up guests grab a share as soon as a packet is sent.
constexpr size_t kEagerGuests = 3;
constexpr int kShareCopper = 3;
constexpr int64_t kShareAmount = 5200;
/// The packets that a sender keeps to be grabbed: more than two days' worth.
constexpr size_t kKeptPackets = 10;

/// A name as a field of a notice's token: what would end the token or the field is written full width.
std::string plainName(const std::string& name) {
    std::string plain;
    for (const char c : name) {
        if (c == '{')
            plain += "｛";
        else if (c == '}')
            plain += "｝";
        else if (c == ',')
            plain += "，";
        else
            plain += c;
    }
    return plain;
}

uint8_t dailyMost(uint8_t type) {
    return type == kLuxury ? 2 : 3;
}

struct ShowLoveDay {
    static constexpr std::string_view kKey = "showLove";

    int64_t day = -1;
    std::map<int, int> sent;
    FIELDS(day, sent)
};

struct Packet {
    /// The sender's serial in the high word, so that an id names the sender and its link never reads as a small
    /// number, and the sender's count of packets in the low one.
    Int64 id;
    uint8_t type = 0;
    uint32_t shares = 0;
    uint32_t best = 0;  ///< The share, from 0, that is the best one.
    std::vector<proto::U30933::Grab> grabs;
    FIELDS(id, type, shares, best, grabs)
};

/// The packets that the role has sent.
struct ShowLovePackets {
    static constexpr std::string_view kKey = "showLovePackets";

    std::vector<Packet> sent;
    uint32_t lastId = 0;
    FIELDS(sent, lastId)
};

class DogFoodFeature final : public GameFeature {
    void init() override {
        handle(&DogFoodFeature::onTimes);
        handle(&DogFoodFeature::onNotices);
        handle(&DogFoodFeature::onSend);
        handle(&DogFoodFeature::onGrab);
    }

    ShowLoveDay& dayOf(Session& player) const {
        ShowLoveDay& day = player.state<ShowLoveDay>();
        if (day.day != server().today()) day = ShowLoveDay{.day = server().today()};
        return day;
    }

    void onTimes(Session& player, const proto::P30936&) { sendTimes(player); }

    void sendTimes(Session& player) const {
        ShowLoveDay& day = dayOf(player);
        proto::U30937 counts;
        for (const auto& [kind, row] : config::MarryData.DATA11) {
            const auto type = static_cast<uint8_t>(kind);
            counts.list.push_back({.type = type, .num = static_cast<uint8_t>(day.sent[type]), .max = dailyMost(type)});
        }
        player.send(counts);
    }

    /// Each kind spreads the notice of its own row.
    void onNotices(Session& player, const proto::P30934&) {
        proto::U30935 notices;
        for (const auto& [kind, row] : config::MarryData.DATA11) {
            if (config::MarryData.DATA12.contains(kind))
                notices.list.push_back({.type = static_cast<uint8_t>(kind), .id = static_cast<uint8_t>(kind)});
        }
        player.send(notices);
    }

    void onSend(Session& player, const proto::P30931& request) {
        const config::MarryTables::LovePacket* row = config::MarryData.DATA11.find(request.type);
        if (!row) return player.notify("没有这种红包");
        if (player.state<Bond>().type == Bond::kSingle) return player.notify("单身玩家不能秀恩爱");
        ShowLoveDay& day = dayOf(player);
        if (day.sent[request.type] >= dailyMost(request.type)) return player.notify("今日发送次数已用完");
        // The price is taken in the currency that it names and its dialog shows: bound gold for the normal packet,
        // gold for the luxury one.
        if (!row->send_loss.empty() && !bag().take(player, {row->send_loss.front()})) return player.notify("元宝不足");
        ++day.sent[request.type];
        bag().give(player, row->send_gain);
        const Role& sender = player.role();
        ShowLovePackets& packets = player.state<ShowLovePackets>();
        const Int64 id{sender.id.low, ++packets.lastId};
        const auto shares = static_cast<uint32_t>(std::max(row->normal, 0)) + 1;
        if (packets.sent.size() >= kKeptPackets) packets.sent.erase(packets.sent.begin());
        Packet& packet = packets.sent.emplace_back(Packet{
            .id = id, .type = request.type, .shares = shares, .best = static_cast<uint32_t>(id.number() % shares)});
        for (const MadeUpPlayer& guest : madeUpPlayers(server(), sender.srvId)) {
            if (packet.grabs.size() >= std::min<size_t>(kEagerGuests, shares - 1)) break;
            if (guest.online) addGrab(packet, guest.rid, guest.name);
        }
        sendTimes(player);
        const std::string kind = request.type == kLuxury ? "豪华红包" : "普通红包";
        // The announcement goes to the system chat and the queued bar. Its grab link follows the tokens as markup,
        // since the client never shows this handler's token; a tap on it in the chat grabs a share.
        const proto::U10005 notice{.notice_id = kAnnouncement,
                                   .msg = fmt::format("{{role,{},{},{}}}{{str,{}}}{}", sender.id.number(), sender.srvId,
                                                      plainName(sender.name), kind,
                                                      handlerLink("handle_marry_dog", std::to_string(id.number())))};
        // The sender keeps the packet's record as the last one it has seen.
        player.send(recordOf(sender, packet, 1));
        for (Session* other : server().players()) other->send(notice);
    }

    void onGrab(Session& player, const proto::P30932& request) {
        const auto [sender, packet] = findPacket(request.id);
        if (!packet) return player.notify("红包不存在");
        const Int64 rid = player.role().id;
        const bool grabbed = std::ranges::any_of(packet->grabs, [&](const auto& grab) { return grab.rid == rid; });
        if (!grabbed) {
            if (packet->grabs.size() >= packet->shares) {
                player.notify("手慢了，红包已被抢完");
            } else {
                addGrab(*packet, rid, player.role().name);
                if (!server().store().saveNow(*sender)) {
                    packet->grabs.pop_back();
                    return player.notify(Session::kNotSaved);
                }
                bag().give(player, {{kShareCopper, 1, kShareAmount}});
            }
        }
        player.send(recordOf(*sender, *packet, request.packet_type));
    }

    /// The sender and its packet; neither when no stored role sent it.
    std::pair<Role*, Packet*> findPacket(Int64 id) {
        for (Role* role : server().store().roles.all()) {
            if (role->id.low != id.high) continue;
            std::vector<Packet>& sent = role->state<ShowLovePackets>().sent;
            const auto found = std::ranges::find(sent, id, &Packet::id);
            return found == sent.end() ? std::pair<Role*, Packet*>{} : std::pair{role, &*found};
        }
        return {};
    }

    static proto::U30933 recordOf(const Role& sender, const Packet& packet, uint8_t packetType) {
        return {.id = packet.id,
                .name = sender.name,
                .packet_type = packetType,
                .type = packet.type,
                .sex = sender.sex,
                .icon = static_cast<uint16_t>(sender.icon),
                .his = packet.grabs};
    }

    static void addGrab(Packet& packet, Int64 rid, const std::string& name) {
        const bool best = packet.grabs.size() == packet.best;
        packet.grabs.push_back({.rid = rid, .his_name = name, .gain = best ? proto::U30933::Grab::kBest : uint8_t{1}});
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
};

const GameFeature::Registration<DogFoodFeature> kDogFoodFeatureRegistration;

}  // namespace
}  // namespace devserver
