// A role's marriage bond as the development server keeps it, for the features that read or raise the couple's
// intimacy besides the marriage itself: the token answers with it, a flower between partners raises it; and the
// token's step, which the children's unlocking asks.
#pragma once

#include <optional>
#include <vector>

#include "data/proto/proto_151.h"
#include "devserver/game/GameServer.h"

namespace devserver {

/// A request that waits for this role's answer.
struct Pending {
    Int64 from;
    uint8_t grade = 0;     ///< Of a proposal.
    uint8_t costType = 0;  ///< Of a proposal: 2 when each pays half.
    FIELDS(from, grade, costType)
};

struct Bond {
    static constexpr std::string_view kKey = "marriage";
    static constexpr uint8_t kSingle = 0;
    static constexpr uint8_t kLovers = 1;
    static constexpr uint8_t kMarried = 2;

    uint8_t type = kSingle;
    Int64 partner;
    uint32_t begin = 0;
    uint32_t intimacy = 0;
    uint32_t divorceTime = 0;
    std::vector<Pending> confessions;
    std::optional<Pending> proposal;
    std::optional<Pending> divorce;
    bool stocked = false;  ///< A veteran has had its friends of the other sex.
    FIELDS(type, partner, begin, intimacy, divorceTime, confessions, proposal, divorce, stocked)

    /// The couple's intimacy, none while single.
    uint32_t coupleIntimacy() const { return type == kSingle ? 0 : intimacy; }
};

/// The marriage token's step and the experience gathered in it, which the children's unlocking reads too.
struct TokenState {
    static constexpr std::string_view kKey = "marryToken";

    uint32_t step = 1;
    uint32_t exp = 0;
    FIELDS(step, exp)
};

/// Raises the intimacy of the player and `other` on both bonds when they are each other's partners, and tells whoever
/// of them is in play; anyone else is left as they are.
inline void addIntimacy(GameServer& server, Session& player, Int64 other, uint32_t amount) {
    Bond& own = player.state<Bond>();
    if (own.type == Bond::kSingle || own.partner != other || amount == 0) return;
    own.intimacy += amount;
    player.send(proto::U15115{.rid = other, .intimacy = own.intimacy});
    Role* partner = server.findRole(other);
    if (!partner) return;
    Bond& theirs = partner->state<Bond>();
    if (theirs.partner != player.role().id) return;
    theirs.intimacy = own.intimacy;
    if (Session* online = server.findPlayer(other))
        online->send(proto::U15115{.rid = player.role().id, .intimacy = own.intimacy});
}

}  // namespace devserver
