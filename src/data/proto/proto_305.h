// Messages 30500 to 30599: the offline hang.
#pragma once

#include "data/wire/Message.h"

namespace proto {

struct HookStep {
    uint32_t step = 0;
    FIELDS(step)
};

/// What the role has killed of one hang type, and the reward steps it has claimed there.
struct HookProgress {
    uint8_t type = 0;
    uint32_t num = 0;
    std::vector<HookStep> his;
    FIELDS(type, num, his)
};

/// At login: the hang time left, the type of the last offline hang's place, and the progress of each type.
struct U30501 {
    uint16_t time = 0;  ///< Minutes.
    uint8_t last_type = 0;
    std::vector<HookProgress> type_list;
    MESSAGE(U30501, time, last_type, type_list)
};

/// A new kill count of one type.
struct U30502 {
    uint8_t type = 0;
    uint32_t num = 0;
    MESSAGE(U30502, type, num)
};

/// Claims the reward row of that type named by its kill count.
struct P30503 {
    uint8_t type = 0;
    uint32_t step = 0;
    MESSAGE(P30503, type, step)
};

/// One type's whole progress, its claimed steps included.
struct U30504 {
    uint8_t type = 0;
    uint32_t num = 0;
    std::vector<HookStep> his;
    MESSAGE(U30504, type, num, his)
};

/// Chooses the type to hang at offline; nothing sends it.
struct P30505 {
    uint8_t type = 0;
    MESSAGE(P30505, type)
};

/// What the last offline hang brought.
struct U30506 {
    struct Reward {
        uint32_t base_id = 0;
        uint8_t bind = 0;
        uint32_t num = 0;
        FIELDS(base_id, bind, num)
    };

    uint16_t time = 0;  ///< Minutes that it ran.
    uint16_t lev = 0;   ///< The level that it started from.
    uint32_t exp = 0;
    uint32_t mon = 0;  ///< Monsters killed; not shown.
    std::vector<Reward> reward;
    MESSAGE(U30506, time, lev, exp, mon, reward)
};

/// The hang time left, in minutes, after a card has been used.
struct U30508 {
    uint16_t time = 0;
    MESSAGE(U30508, time)
};

/// The hang type of the place of the last offline hang.
struct U30509 {
    uint8_t type = 0;
    MESSAGE(U30509, type)
};

}  // namespace proto
