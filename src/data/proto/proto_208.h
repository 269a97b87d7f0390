// Messages 20800 to 20899: the peach garden, a timed event on a map of its own, with identities, bets on paired
// identities and cultivation platforms.
#pragma once

#include <string>
#include <vector>

#include "data/proto/proto_160.h"
#include "data/wire/Message.h"

namespace proto {

/// Asks to be taken into the garden.
struct P20800 {
    MESSAGE(P20800)
};

/// Asks for the player's identity.
struct P20801 {
    MESSAGE(P20801)
};

/// The player's identity.
struct U20802 {
    uint8_t weekday = 0;  ///< 1 to 7: the theme whose names the identities take.
    uint8_t type = 0;     ///< Which of the weekday's two themes' rows; nothing shows it.
    uint8_t id = 0;       ///< A row of the identities, 1 to 8; 0 for none.
    MESSAGE(U20802, weekday, type, id)
};

/// Asks for the betting state.
struct P20803 {
    MESSAGE(P20803)
};

struct U20804 {
    struct Guess {
        uint8_t turn = 0;
        uint8_t id = 0;  ///< The identity staked on.
        FIELDS(turn, id)
    };
    /// A finished turn: the holders of its first and second identity, an empty name for none.
    struct Result {
        uint8_t turn = 0;
        std::string name1;
        uint32_t fc1 = 0;  ///< Combat power.
        std::string name2;
        uint32_t fc2 = 0;
        FIELDS(turn, name1, fc1, name2, fc2)
    };

    uint8_t turn = 0;     ///< The current turn, 1 to 3; beyond 3 all are over.
    uint32_t end_ts = 0;  ///< When the current turn closes, server time in seconds; 0 for no count.
    std::vector<Guess> guess;
    std::vector<Result> list;
    MESSAGE(U20804, turn, end_ts, guess, list)
};

/// Stakes on an identity, one side of its turn.
struct P20805 {
    uint8_t id = 0;
    MESSAGE(P20805, id)
};

/// Draws an identity; this client draws none.
struct P20806 {
    MESSAGE(P20806)
};

/// The event is over: the player's rewards.
struct U20807 {
    std::vector<ItemEntry> list;
    MESSAGE(U20807, list)
};

/// The experience gained in the event so far.
struct U20808 {
    uint53 exp;
    MESSAGE(U20808, exp)
};

/// The cultivation platforms standing on the map.
struct U20809 {
    struct Platform {
        Int64 id;  ///< The gatherable object's scene id.
        uint32_t x = 0;
        uint32_t y = 0;
        FIELDS(id, x, y)
    };
    std::vector<Platform> list;
    MESSAGE(U20809, list)
};

/// Asks about an identity's holder.
struct P20810 {
    uint8_t id = 0;
    MESSAGE(P20810, id)
};

}  // namespace proto
