// The operated events as this server runs them: each kind of event announces, from a small file of its own, the
// events of that kind that it offers (how each shows) and how it describes one (one of U30851 to U30861). The
// operated-events feature answers P30890 and P30850 through them.
//
//     const OperatedKindRegistration kLoginGift({
//         .type = 1001,
//         .events = {{.act_id = 100100, .group = 1, .name = "登陆有礼", .res_id = "5", .lang = 3610}},
//         .describe = [](GameServer&, Session& player, uint32_t actId) { player.send(proto::U30851{actId, rows}); },
//     });
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "data/cfg/Records.h"
#include "data/proto/proto_308.h"
#include "devserver/features/KindsByType.h"

namespace devserver {

class GameServer;
class Session;

/// The kinds of play that the events' tasks count, numbered as the tasks' types are.
namespace PlayKind {
inline constexpr int kShareBoss = 1;  ///< A shared boss killed.
inline constexpr int kWorldBoss = 3;  ///< A world boss fought to its end.
inline constexpr int kRecharge = 6;
inline constexpr int kEscort = 8;  ///< An escort handed in.
inline constexpr int kAdvancementDungeon = 9;
inline constexpr int kExpDungeon = 10;
inline constexpr int kDailyRing = 11;  ///< A task of the daily ring done.
inline constexpr int kArena = 13;      ///< An arena challenge fought.
}  // namespace PlayKind

struct OperatedKind {
    int type = 0;  ///< An event's id is its type times 100 and its number.
    std::vector<proto::U30891> events;
    /// Sends the kind's description of the event.
    std::function<void(GameServer&, Session&, uint32_t actId)> describe;
    /// The role's data of the event (P30803), where the kind keeps its own; none leaves it to the shared counters. It
    /// may send the kind's other records first.
    std::function<std::optional<proto::U30804>(GameServer&, Session&, uint32_t actId)> data;
    /// Checks and pays a claim or purchase of a row (P30805), telling the player why not; none leaves it to the
    /// shared claims. True once it is paid, after which the claim is answered with U30806 and the fresh data.
    std::function<bool(GameServer&, Session&, uint32_t actId, uint32_t lib)> claim;
    /// The kind's data counts the gold that the role spends, and goes out again after each spending.
    bool countsSpending = false;
    /// The kinds of play (`PlayKind`) that its tasks count: each goes into the role's progress of the event, by kind,
    /// while the event runs, and the data goes out again.
    std::vector<int> countsPlay;
    /// Checks, pays and answers a draw (P30818) of a running event of a kind that draws by rules of its own; none
    /// leaves it to the shared draws.
    std::function<void(GameServer&, Session&, const proto::P30818&)> draw;
    /// Checks and pays a milestone's claim (P30820) of a running event of a kind that keeps its own milestones.
    std::function<void(GameServer&, Session&, const proto::P30820&)> claimMilestone;
};

class OperatedKinds : public KindsByType<OperatedKind> {
public:
    /// How an event shows; null for one that no kind offers.
    static const proto::U30891* findEvent(uint32_t actId);
    /// Every event that some kind offers, by id.
    static std::vector<uint32_t> allEvents();
};
using OperatedKindRegistration = OperatedKinds::Registration;

inline constexpr int typeOfEvent(uint32_t actId) {
    return static_cast<int>(actId / 100);
}

/// An event's items as the bag takes them.
inline config::Gains gainsOf(const std::vector<proto::ActItem>& items) {
    config::Gains gains;
    for (const proto::ActItem& item : items)
        gains.push_back({.base_id = static_cast<int>(item.base_id), .bind = item.bind, .num = item.quantity});
    return gains;
}

}  // namespace devserver
