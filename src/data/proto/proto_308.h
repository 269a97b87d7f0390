// Messages 30800 to 30899: the events that the operator schedules.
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
