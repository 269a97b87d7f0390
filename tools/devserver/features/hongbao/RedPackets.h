// The guild red packets that roles own, every list kind of them: kind 0 are those that the role is given (by a game
// master's word, and to a veteran once), any other kind is a red-packet event's, whose file earns them. Packets are
// kept with their owner's role, so that they can be grabbed while the owner is away.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/proto/proto_154.h"

namespace devserver {

class GameServer;
class Role;
class Session;

struct RedPackets {
    static constexpr std::string_view kKey = "redPackets";

    std::map<int, std::vector<proto::RedPacketRecord>> byKind;
    uint32_t lastId = 0;  ///< Ids name a packet of the owner's across kinds.
    bool veteranGiven = false;
    FIELDS(byKind, lastId, veteranGiven)
};

/// What a new packet holds.
struct RedPacketGrant {
    uint32_t red_id = 1;  ///< Its origin, a row of the guild table's red packets.
    uint32_t type = 2;    ///< 2 bound gold, else copper.
    uint32_t total_val = 0;
    uint16_t total_num = 0;
    uint32_t expire_ts = 0;
};

/// Adds a packet to the role's own of the kind.
proto::RedPacketRecord& grantRedPacket(Role& role, uint32_t kind, const RedPacketGrant& grant);
std::vector<proto::RedPacketRecord>& redPacketsOf(Role& role, uint32_t kind);

/// A red-packet event's way to give the role what it has earned, before its kind is listed.
struct RedPacketSourceRegistration {
    using TopUp = std::function<void(GameServer&, Session&, uint32_t kind)>;
    /// `owns` tells the kinds that the source answers for.
    RedPacketSourceRegistration(std::function<bool(uint32_t kind)> owns, TopUp topUp);
};

/// Tops the kind up from its source, if it has one, and tells the role of its packets of the kind.
void sendRedPackets(GameServer& server, Session& player, uint32_t kind);

}  // namespace devserver
