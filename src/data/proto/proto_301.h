// Messages 30100 to 30199: the welfare rewards (level, online time, sign-in, seven days) and gift codes.
#pragma once

#include <string>
#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// Asks for the state of one reward line: 1 level, 2 online time, 3 daily sign-in, 4 accumulated sign-in,
/// 7 seven-day login.
struct P30101 {
    uint8_t type = 0;
    MESSAGE(P30101, type)
};

/// The state of one reward line.
struct U30102 {
    struct Claimed {
        uint16_t id = 0;  ///< A row, cell, tier or day number.
        FIELDS(id)
    };
    struct Pair {
        uint16_t key = 0;
        std::string value;
        FIELDS(key, value)
    };

    uint8_t type = 0;
    /// Line 2: seconds online today; line 3: today's sign-in state (0 to 4); line 4: days signed this month;
    /// line 7: the last day that may be claimed.
    uint32_t condition = 0;
    std::vector<Claimed> his;
    std::vector<Pair> kv;
    MESSAGE(U30102, type, condition, his, kv)
};

/// Claims one reward of a line; 5 is the paid second claim of today's sign-in.
struct P30103 {
    uint8_t type = 0;
    uint16_t id = 0;
    MESSAGE(P30103, type, id)
};

/// The answer to a claim; `res` 1 is claimed, anything else refused.
struct U30104 {
    uint8_t type = 0;
    uint16_t id = 0;
    uint16_t res = 0;
    MESSAGE(U30104, type, id, res)
};

/// Redeems a gift code, as typed.
struct P30105 {
    std::string id;
    MESSAGE(P30105, id)
};

/// `res` 1: the code is redeemed.
struct U30106 {
    uint16_t res = 0;
    MESSAGE(U30106, res)
};

}  // namespace proto
