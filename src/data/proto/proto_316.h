// Messages 31600 to 31699: the forbidden land, a boss map in floors entered a limited number of times a day.
#pragma once

#include "data/proto/proto_310.h"
#include "data/wire/Message.h"

namespace proto {

/// Asks for the bosses of every floor.
struct P31600 {
    MESSAGE(P31600)
};

struct U31601 {
    std::vector<RealmBossEntry> list;
    MESSAGE(U31601, list)
};

/// Enters a floor.
struct P31602 {
    uint8_t floor = 0;
    MESSAGE(P31602, floor)
};

/// One boss's new respawn time.
struct U31603 {
    uint8_t floor = 0;
    uint8_t id = 0;
    uint32_t end_time = 0;
    MESSAGE(U31603, floor, id, end_time)
};

/// Asks for the player's rage.
struct P31604 {
    MESSAGE(P31604)
};

struct U31605 {
    uint16_t rage = 0;
    MESSAGE(U31605, rage)
};

/// The floor that the player has entered.
struct U31606 {
    uint8_t floor = 0;
    MESSAGE(U31606, floor)
};

/// Asks for the day's entries.
struct P31607 {
    MESSAGE(P31607)
};

/// Entries: `count` of `total` left, and `reset` resets bought today.
struct U31608 {
    uint16_t total = 0;
    uint16_t count = 0;
    uint16_t reset = 0;
    MESSAGE(U31608, total, count, reset)
};

/// Buys one reset of the day's entries.
struct P31609 {
    MESSAGE(P31609)
};

/// When the punishment countdown ends.
struct U31610 {
    uint32_t time = 0;
    MESSAGE(U31610, time)
};

}  // namespace proto
