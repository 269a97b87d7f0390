// The start of an operated event's data for a kind that keeps its own: the event's day and end by the calendar, and
// the rows that the role has claimed or bought, one entry a claim.
#pragma once

#include "data/proto/proto_308.h"
#include "devserver/features/ActivityCalendar.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameServer.h"
#include "devserver/game/Session.h"

namespace devserver {

inline proto::U30804 kindRecordOf(GameServer& server, Session& player, uint32_t actId) {
    proto::U30804 data{.id = actId};
    const OpenActivityFeature& events = server.feature<OpenActivityFeature>();
    if (const std::optional<ScheduledEvent> event = events.scheduled(actId)) {
        data.now = proto::fit(ActivityCalendar::eventDay(server, *event));
        data.end_time = ActivityCalendar::termOf(server, *event).end_time;
    }
    for (const uint32_t lib : OpenActivityFeature::claimedOf(player, actId, false, events.today()))
        data.his.push_back({.lib = lib});
    return data;
}

/// A kind whose rows come with a record of where the role stands on each (`standings(server, player)`), sent after
/// the description, which the client asks for again when that standing changes, and before the event's data.
template <class Description, class Standings>
OperatedKind withStandings(OperatedKind kind, Description description, Standings standings) {
    kind.describe = [=](GameServer& server, Session& player, uint32_t) {
        player.send(description());
        player.send(standings(server, player));
    };
    kind.data = [=](GameServer& server, Session& player, uint32_t actId) {
        player.send(standings(server, player));
        return std::optional(kindRecordOf(server, player, actId));
    };
    return kind;
}

/// The gold that the role recharged on each of the event's days so far.
inline std::vector<int64_t> rechargeByEventDay(GameServer& server, Session& player, uint32_t actId) {
    std::vector<int64_t> days;
    const std::optional<ScheduledEvent> event = server.feature<OpenActivityFeature>().scheduled(actId);
    if (!event) return days;
    const OpenActivityFeature::Counters& counters = OpenActivityFeature::countersOf(player);
    const int today = ActivityCalendar::eventDay(server, *event);
    for (int day = 1; day <= today; ++day) days.push_back(counters.rechargedOn(event->firstDay + day - 1));
    return days;
}

}  // namespace devserver
