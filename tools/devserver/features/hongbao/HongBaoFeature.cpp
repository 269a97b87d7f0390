// The guild red packets: a role hands its own packet out to its guild, which posts a red-packet line in guild chat,
// and the guild's members grab portions of it until all are taken or its grab time ends. The made-up members of the
// guild grab too, one every few seconds, and leave the last portion to the players. A role is given general packets by
// the game master's "hongbao" and, once, as a veteran.
#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "data/proto/proto_102.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/ChatLines.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/features/hongbao/RedPackets.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

/// The kind of the packets that a role is given, as opposed to those that an event earns.
constexpr uint32_t kGivenKind = 0;
constexpr uint32_t kBoundGold = 2;
constexpr int kBoundGoldItem = 2;
constexpr int kCopperItem = 20;
constexpr uint8_t kGuildChannel = 6;
constexpr uint8_t kHandedOut = 1;
/// How long a handed-out packet can be grabbed.
constexpr uint32_t kGrabbableSeconds = 24 * 3600;
/// How long a given packet can wait to be handed out.
constexpr uint32_t kKeepSeconds = 2 * 86400;
constexpr double kBotGrabSeconds = 6;
constexpr size_t kKeptGrabs = 50;

struct Source {
    std::function<bool(uint32_t)> owns;
    RedPacketSourceRegistration::TopUp topUp;
};

std::vector<Source>& sources() {
    static std::vector<Source> all;
    return all;
}

/// The role's own grabs, newest last: whose packet, which, when, how much and in what.
struct RedPacketGrabs {
    static constexpr std::string_view kKey = "redPacketGrabs";

    struct Grab {
        Int64 owner;
        std::string ownerName;
        uint32_t id = 0;
        uint32_t ts = 0;
        uint32_t type = 0;
        uint32_t val = 0;
        FIELDS(owner, ownerName, id, ts, type, val)
    };

    std::vector<Grab> list;
    FIELDS(list)
};

proto::U15451 stateOf(const proto::RedPacketRecord& packet) {
    return {.red_id = packet.red_id,
            .status = packet.status,
            .expire_ts = packet.expire_ts,
            .valid_ts = packet.valid_ts,
            .type = packet.type,
            .total_val = packet.total_val,
            .total_num = packet.total_num,
            .val = packet.val,
            .num = packet.num,
            .history = packet.history,
            .best_rid = packet.best_rid};
}

/// The role's packet with this id, and its kind; none when it has no such packet.
std::optional<std::pair<uint32_t, proto::RedPacketRecord*>> findPacket(Role& owner, uint32_t id) {
    for (auto& [kind, packets] : owner.state<RedPackets>().byKind) {
        const auto packet = std::ranges::find(packets, id, &proto::RedPacketRecord::id);
        if (packet != packets.end()) return std::pair{static_cast<uint32_t>(kind), &*packet};
    }
    return std::nullopt;
}

/// A random share of what is left, at least 1 for each portion still to come; the last portion takes the rest.
uint32_t nextShare(const proto::RedPacketRecord& packet) {
    const uint32_t left = packet.total_val - std::min(packet.val, packet.total_val);
    const int portions = packet.total_num - std::min(packet.num, packet.total_num);
    if (portions <= 1) return left;
    const auto most = static_cast<int64_t>(left) - (portions - 1);
    if (most <= 1) return left == 0 ? 0 : 1;
    const int64_t twiceMean = 2 * static_cast<int64_t>(left) / portions;
    return static_cast<uint32_t>(GameServer::roll(1, static_cast<int>(std::clamp<int64_t>(twiceMean - 1, 1, most))));
}

/// Takes a share for the grabber and names the best grab so far.
uint32_t takeShare(proto::RedPacketRecord& packet, Int64 rid, std::string name, uint32_t now) {
    const uint32_t share = nextShare(packet);
    packet.history.push_back({.rid = rid, .name = std::move(name), .ts = now, .val = share});
    packet.val += share;
    ++packet.num;
    const auto best = std::ranges::max_element(packet.history, {}, &proto::RedPacketGrab::val);
    packet.best_rid = best->rid;
    return share;
}

class HongBaoFeature final : public GameFeature {
    void init() override {
        handle(&HongBaoFeature::onList);
        handle(&HongBaoFeature::onHistory);
        handle(&HongBaoFeature::onGrab);
        handle(&HongBaoFeature::onHandOut);
        server().addGmCommand("hongbao",
                              [this](Session& player, const std::vector<std::string_view>& words) -> std::string {
                                  const bool copper = words.size() > 1 && words[1] == "copper";
                                  const int64_t amount = std::clamp<int64_t>(
                                      GameServer::gmNumber(words, 2).value_or(copper ? 20000 : 500), 1, 10'000'000);
                                  const int64_t portions =
                                      std::clamp<int64_t>(GameServer::gmNumber(words, 3).value_or(5), 1, 100);
                                  if (amount < portions) return "金额不能少于份数";
                                  grantRedPacket(player.role(), kGivenKind,
                                                 {.type = copper ? 1u : kBoundGold,
                                                  .total_val = static_cast<uint32_t>(amount),
                                                  .total_num = static_cast<uint16_t>(portions),
                                                  .expire_ts = server().now() + kKeepSeconds});
                                  sendRedPackets(server(), player, 0);
                                  return "红包已发放";
                              },
                              {"宗门", "获得一个宗门红包", "hongbao gold 500 5"});
    }

    void onEnterPlay(Session& player) override {
        RedPackets& packets = player.state<RedPackets>();
        if (!server().options().veteran || packets.veteranGiven) return;
        packets.veteranGiven = true;
        const uint32_t now = server().now();
        grantRedPacket(
            player.role(), 0,
            {.red_id = 1, .type = kBoundGold, .total_val = 500, .total_num = 5, .expire_ts = now + kKeepSeconds});
        grantRedPacket(player.role(), kGivenKind,
                       {.red_id = 2, .type = 1, .total_val = 20000, .total_num = 10, .expire_ts = now + kKeepSeconds});
    }

    void tick(double seconds) override {
        if (!_hasReadOpen) readOpen();
        if (_open.empty() || (_sinceBotGrab += seconds) < kBotGrabSeconds) return;
        _sinceBotGrab = 0;
        std::erase_if(_open, [this](const OpenPacket& open) { return !botGrab(open); });
    }

    void onList(Session& player, const proto::P15446& request) { sendRedPackets(server(), player, request.type); }

    void onHistory(Session& player, const proto::P15448&) {
        proto::U15449 answer;
        for (const RedPacketGrabs::Grab& grab : player.state<RedPacketGrabs>().list | std::views::reverse) {
            Role* owner = server().store().roles.find(grab.owner);
            const auto packet = owner ? findPacket(*owner, grab.id) : std::nullopt;
            const bool best = packet && packet->second->best_rid == player.role().id;
            answer.list.push_back({.rid = grab.owner,
                                   .name = grab.ownerName,
                                   .ts = grab.ts,
                                   .type = grab.type,
                                   .val = grab.val,
                                   .best = static_cast<uint8_t>(best ? 1 : 0)});
        }
        player.send(answer);
    }

    void onHandOut(Session& player, const proto::P15452& request) {
        Guild* guild = guildOf(server(), player.role().id);
        if (!guild) return player.notify("你还没有加入宗门");
        const auto found = findPacket(player.role(), request.id);
        if (!found) return player.notify("没有这个红包");
        proto::RedPacketRecord& packet = *found->second;
        if (packet.status != 0) return player.notify("这个红包已经发放过了");
        if (server().now() > packet.expire_ts) return player.notify("这个红包已经过期");
        packet.status = kHandedOut;
        packet.valid_ts = server().now() + kGrabbableSeconds;
        postToGuild(player, *guild, packet.id);
        _open.push_back({.owner = player.role().id, .id = packet.id});
        sendRedPackets(server(), player, found->first);
    }

    void onGrab(Session& player, const proto::P15450& request) {
        Role* owner = server().store().roles.find(request.rid);
        const auto found = owner ? findPacket(*owner, request.id) : std::nullopt;
        if (!found || found->second->status != kHandedOut) return player.notify("这个红包不存在");
        proto::RedPacketRecord& packet = *found->second;
        const Guild* guild = guildOf(server(), player.role().id);
        if (!guild || guild != guildOf(server(), owner->id)) return player.notify("只有同宗门的成员才能抢这个红包");

        // The refusals that the card shows for itself come with the packet's state. A grab that the grabber's own
        // record names counts though the packet's file lost it.
        std::vector<RedPacketGrabs::Grab>& grabs = player.state<RedPacketGrabs>().list;
        const bool grabbed = std::ranges::count(packet.history, player.role().id, &proto::RedPacketGrab::rid) > 0 ||
                             std::ranges::any_of(grabs, [&](const auto& grab) {
                                 return grab.owner == owner->id && grab.id == packet.id;
                             });
        if (grabbed || packet.num >= packet.total_num || server().now() > packet.valid_ts) {
            if (grabbed) player.notify("你已经抢过这个红包了");
            return player.send(stateOf(packet));
        }
        // The owner's file holds the grab before the grabber is paid.
        const proto::RedPacketRecord before = packet;
        const uint32_t share = takeShare(packet, player.role().id, player.role().name, server().now());
        if (!server().store().saveNow(*owner)) {
            packet = before;
            return player.notify(Session::kNotSaved);
        }
        server().feature<BagFeature>().give(
            player, {{.base_id = packet.type == kBoundGold ? kBoundGoldItem : kCopperItem, .bind = 1, .num = share}});
        grabs.push_back({.owner = owner->id,
                         .ownerName = owner->name,
                         .id = packet.id,
                         .ts = server().now(),
                         .type = packet.type,
                         .val = share});
        if (grabs.size() > kKeptGrabs) grabs.erase(grabs.begin());
        player.send(stateOf(packet));
        tellOwner(*owner, found->first);
    }

    void postToGuild(Session& player, const Guild& guild, uint32_t id) {
        const Role& role = player.role();
        RoleFeature& roles = server().feature<RoleFeature>();
        const proto::U10202 line{.channel = kGuildChannel,
                                 .msg = fmt::format("{{guild_red,{},{}}}", role.id.number(), id),
                                 .rid = role.id,
                                 .name = role.name,
                                 .sex = role.sex,
                                 .vip = proto::fit(roles.get(player, "vip_lev")),
                                 .icon = proto::fit(role.icon),
                                 .lev = proto::fit(role.level),
                                 .fc = roles.shownPower(player.role()),
                                 .ext = {{chatTimeKey(), server().now()}}};
        sendToMembers(server(), guild, line);
    }

    /// The owner, if online, sees the packet's card change.
    void tellOwner(Role& owner, uint32_t kind) {
        if (Session* online = server().findPlayer(owner.id)) sendRedPackets(server(), *online, kind);
    }

    struct OpenPacket {
        Int64 owner;
        uint32_t id = 0;
    };

    /// One made-up member of the owner's guild grabs; false once none ever will again.
    bool botGrab(const OpenPacket& open) {
        Role* owner = server().store().roles.find(open.owner);
        const auto found = owner ? findPacket(*owner, open.id) : std::nullopt;
        const Guild* guild = owner ? guildOf(server(), owner->id) : nullptr;
        if (!found || !guild) return false;
        proto::RedPacketRecord& packet = *found->second;
        if (packet.num + 1 >= packet.total_num || server().now() > packet.valid_ts) return false;
        for (const GuildMemberEntry& member : guild->members) {
            if (!member.madeUp || std::ranges::count(packet.history, member.rid, &proto::RedPacketGrab::rid)) continue;
            takeShare(packet, member.rid, member.name, server().now());
            tellOwner(*owner, found->first);
            return true;
        }
        return false;
    }

    /// The packets handed out before the start, which their owners' files keep, are grabbed as the others are.
    void readOpen() {
        _hasReadOpen = true;
        const uint32_t now = server().now();
        for (Role* role : server().store().roles.all()) {
            for (const auto& [kind, packets] : role->state<RedPackets>().byKind) {
                for (const proto::RedPacketRecord& packet : packets) {
                    if (packet.status == kHandedOut && packet.num + 1 < packet.total_num && now <= packet.valid_ts)
                        _open.push_back({.owner = role->id, .id = packet.id});
                }
            }
        }
    }

    std::vector<OpenPacket> _open;  ///< Handed out, while made-up members may still grab.
    bool _hasReadOpen = false;
    double _sinceBotGrab = 0;
};

const GameFeature::Registration<HongBaoFeature> kHongBaoFeatureRegistration;

}  // namespace

proto::RedPacketRecord& grantRedPacket(Role& role, uint32_t kind, const RedPacketGrant& grant) {
    RedPackets& packets = role.state<RedPackets>();
    return packets.byKind[static_cast<int>(kind)].emplace_back(proto::RedPacketRecord{.id = ++packets.lastId,
                                                                                      .red_id = grant.red_id,
                                                                                      .expire_ts = grant.expire_ts,
                                                                                      .type = grant.type,
                                                                                      .total_val = grant.total_val,
                                                                                      .total_num = grant.total_num});
}

std::vector<proto::RedPacketRecord>& redPacketsOf(Role& role, uint32_t kind) {
    return role.state<RedPackets>().byKind[static_cast<int>(kind)];
}

RedPacketSourceRegistration::RedPacketSourceRegistration(std::function<bool(uint32_t kind)> owns, TopUp topUp) {
    sources().push_back({std::move(owns), std::move(topUp)});
}

void sendRedPackets(GameServer& server, Session& player, uint32_t kind) {
    // Only the given packets and the kinds that an event answers for exist: a list of any other kind is not answered,
    // so that no request adds a kind to the role's record.
    bool known = kind == kGivenKind;
    for (const Source& source : sources()) {
        if (!source.owns(kind)) continue;
        known = true;
        source.topUp(server, player, kind);
    }
    if (!known) return;
    const auto& byKind = player.role().state<RedPackets>().byKind;
    const auto held = byKind.find(static_cast<int>(kind));
    player.send(proto::U15447{.list = held == byKind.end() ? std::vector<proto::RedPacketRecord>{} : held->second,
                              .type = kind});
}

}  // namespace devserver
