// The start of an operated event's data for a kind that keeps its own: the event's day and end by the calendar, and
// the rows that the role has claimed or bought, one entry a claim.
#pragma once

#include "data/proto/proto_308.h"
#include "devserver/features/ActivityCalendar.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/game/GameServer.h"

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
