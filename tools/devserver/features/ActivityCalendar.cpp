/*
 * Converts between server time and the server's own day numbers, and matches those days against
 * two fixed lists of events. dayOf and startOf are the two directions of one conversion, and the
 * terms, running checks and event days are built on them. Nothing is stored here: the clock and
 * the opening time come from GameServer.
 */
#include "devserver/features/ActivityCalendar.h"

#include <algorithm>

#include "devserver/game/GameServer.h"

namespace devserver::ActivityCalendar {
namespace {

// The first week opens with the events of a new server; the second and third run their repeatable variants.
constexpr ScheduledEvent kOpening[] = {
    {100, 1, 7},  {200, 1, 7},   {300, 1, 7},   {400, 1, 7},   {500, 1, 7},   {600, 1, 7},  {700, 1, 7},
    {800, 1, 7},  {900, 1, 7},   {1000, 1, 30}, {1100, 1, 7},  {1200, 1, 7},  {1300, 1, 7}, {101, 8, 14},
    {401, 8, 14}, {402, 15, 21}, {601, 8, 14},  {1101, 8, 14}, {1301, 8, 14},
};

/// The operated events that run on other days than the first week, which is the rest's.
constexpr ScheduledEvent kOperated[] = {
    {100300, 1, 3},
};

constexpr int64_t kDay = GameServer::kSecondsPerDay;

// The offset is added before the division so that the day number changes at local midnight, not at
// midnight UTC.
int64_t localDay(int64_t time) {
    return (time + GameServer::kUtcOffset) / kDay;
}

}  // namespace

std::span<const ScheduledEvent> eventsOf(uint8_t family) {
    if (family == proto::P30801::kOperated) return kOperated;
    return kOpening;
}

const ScheduledEvent* find(uint32_t id) {
    for (const auto list : {std::span<const ScheduledEvent>(kOpening), std::span<const ScheduledEvent>(kOperated)}) {
        const auto found = std::ranges::find(list, id, &ScheduledEvent::id);
        // The pointer leads into the constant array, not into the temporary span, so it stays
        // valid after the return.
        if (found != list.end()) return &*found;
    }
    return nullptr;
}

std::optional<uint8_t> familyOf(uint32_t id) {
    if (std::ranges::find(kOpening, id, &ScheduledEvent::id) != std::end(kOpening)) return proto::P30801::kOpening;
    if (std::ranges::find(kOperated, id, &ScheduledEvent::id) != std::end(kOperated)) return proto::P30801::kOperated;
    return std::nullopt;
}

int dayOf(const GameServer& server, int64_t time) {
    return static_cast<int>(localDay(time) - localDay(server.store().openTime)) + 1;
}

int64_t startOf(const GameServer& server, int day) {
    // Undoes localDay: the day count becomes seconds again and the offset comes off. Day 1 gives
    // the midnight before the opening, not the opening moment.
    return (localDay(server.store().openTime) + day - 1) * kDay - GameServer::kUtcOffset;
}

proto::ActTerm termOf(const GameServer& server, const ScheduledEvent& event) {
    // The end is the midnight after the last day: an event of days 8 to 14 ends as day 15 begins,
    // which agrees with isRunning counting day 14 in full.
    return {.id = event.id,
            .start_time = proto::fit(startOf(server, event.firstDay)),
            .end_time = proto::fit(startOf(server, event.lastDay + 1))};
}

bool isRunning(const GameServer& server, const ScheduledEvent& event) {
    const int today = dayOf(server, server.now());
    return today >= event.firstDay && today <= event.lastDay;
}

int eventDay(const GameServer& server, const ScheduledEvent& event) {
    return dayOf(server, server.now()) - event.firstDay + 1;
}

}  // namespace devserver::ActivityCalendar
