// The days of the server's life on which its time-limited events run: day 1 is the day on which it first opened, and
// each event runs from the midnight that begins its first day to the one that ends its last. It lists every opening
// event, and those operated events that do not run the first week.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "data/proto/proto_308.h"

namespace devserver {

class GameServer;

struct ScheduledEvent {
    uint32_t id = 0;   ///< An opening event, or an operated one (its type x 100 + n).
    int firstDay = 1;  ///< Of the server.
    int lastDay = 1;
};

namespace ActivityCalendar {

/// By family: `proto::P30801::kOpening` or `kOperated`.
std::span<const ScheduledEvent> eventsOf(uint8_t family);
/// The family of an id, by the one list that holds it; none for an id that neither holds.
std::optional<uint8_t> familyOf(uint32_t id);
const ScheduledEvent* find(uint32_t id);

/// The server's day of a time, from 1.
int dayOf(const GameServer& server, int64_t time);
/// The midnight that begins a day of the server.
int64_t startOf(const GameServer& server, int day);

proto::ActTerm termOf(const GameServer& server, const ScheduledEvent& event);
/// Whether it runs at the server's time.
bool isRunning(const GameServer& server, const ScheduledEvent& event);
/// Its own day, from 1 on its first day.
int eventDay(const GameServer& server, const ScheduledEvent& event);

}  // namespace ActivityCalendar
}  // namespace devserver
