// Messages 30800 to 30899: the events of a server's first days and those that the operator schedules.
#pragma once

#include <string>
#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// An item that an event gives or takes.
struct ActItem {
    uint32_t base_id = 0;
    uint8_t bind = 0;  ///< 1 bound, 0 unbound.
    uint32_t quantity = 0;
    FIELDS(base_id, bind, quantity)
};

// The open lists, data, claims and rank of every event, of the opening family and the operated one alike.

/// An event in an open list: from `start_time` to `end_time`, in the server's seconds.
struct ActTerm {
    uint32_t id = 0;
    uint32_t start_time = 0;
    uint32_t end_time = 0;
    FIELDS(id, start_time, end_time)
};

/// Asks for one family's open list.
struct P30801 {
    static constexpr uint8_t kOpening = 1;
    static constexpr uint8_t kOperated = 2;

    uint8_t type = 0;
    MESSAGE(P30801, type)
};

/// The whole open list of a family, `type` as in P30801.
struct U30802 {
    uint8_t type = 0;
    std::vector<ActTerm> list;
    MESSAGE(U30802, type, list)
};

/// Asks for one event's data.
struct P30803 {
    uint32_t id = 0;
    MESSAGE(P30803, id)
};

/// One progress entry of an event: what `type`, `value` and `day` count depends on the event.
struct ActProgress {
    uint32_t type = 0;
    uint32_t value = 0;
    uint32_t day = 0;
    FIELDS(type, value, day)
};

/// A reward row already claimed or bought.
struct ActLib {
    uint32_t lib = 0;
    FIELDS(lib)
};

/// One event's data: its day (from 1), its end, its progress and the rows claimed or bought.
struct U30804 {
    uint32_t id = 0;
    uint16_t now = 0;
    uint32_t end_time = 0;
    std::vector<ActProgress> list;
    std::vector<ActLib> his;
    MESSAGE(U30804, id, now, end_time, list, his)
};

/// Claims or buys one reward row.
struct P30805 {
    uint32_t lib = 0;
    MESSAGE(P30805, lib)
};

/// The claim or purchase of `lib` of event `id` went through.
struct U30806 {
    uint32_t id = 0;
    uint32_t lib = 0;
    MESSAGE(U30806, id, lib)
};

/// Events opened since the login, to be added to family `type`'s list.
struct U30807 {
    uint8_t type = 0;
    std::vector<ActTerm> list;
    MESSAGE(U30807, type, list)
};

/// Asks for `len` places of rank list `type` from place `start`.
struct P30808 {
    uint8_t type = 0;
    uint16_t start = 0;
    uint16_t len = 0;
    MESSAGE(P30808, type, start, len)
};

struct U30809 {
    struct Place {
        Int64 id;  ///< The role.
        FIELDS(id)
    };

    std::vector<Place> list;
    MESSAGE(U30809, list)
};

/// Draws once (1) or ten times (2) in a draw event or on the turntable.
struct P30818 {
    static constexpr uint8_t kOnce = 1;
    static constexpr uint8_t kTen = 2;

    uint32_t act_id = 0;
    uint8_t type = 0;
    MESSAGE(P30818, act_id, type)
};

/// What a draw brought. `jifen` is the points earned, or on the turntable the slot (1 to 10) where the pointer stops.
struct U30819 {
    uint32_t act_id = 0;
    std::vector<ActItem> gain;
    uint32_t jifen = 0;
    MESSAGE(U30819, act_id, gain, jifen)
};

/// A draw event's prizes and prices: the key items of a single and of a ten draw, and the gold that each takes
/// without them. Only the first entry of each price counts.
struct U30853 {
    struct Lib {
        uint32_t lib_id = 0;
        std::vector<ActItem> gain;
        FIELDS(lib_id, gain)
    };

    uint32_t act_id = 0;
    std::vector<Lib> libs;
    std::vector<ActItem> one_item;
    std::vector<ActItem> ten_item;
    std::vector<ActItem> one_loss;
    std::vector<ActItem> ten_loss;
    MESSAGE(U30853, act_id, libs, one_item, ten_item, one_loss, ten_loss)
};

/// The turntable: its ten prizes in slot order and its prices, as a draw event's.
struct U30861 {
    uint32_t act_id = 0;
    std::vector<ActItem> show_gain;
    std::vector<ActItem> one_item;
    std::vector<ActItem> ten_item;
    std::vector<ActItem> one_loss;
    std::vector<ActItem> ten_loss;
    MESSAGE(U30861, act_id, show_gain, one_item, ten_item, one_loss, ten_loss)
};

}  // namespace proto
