// Messages 30300 to 30399: the god of wealth.
#pragma once

#include <string>
#include <vector>

#include "data/wire/Message.h"

namespace proto {

/// Enters (1) or leaves (2) the god of wealth's scene. The server answers by moving the player.
struct P30301 {
    static constexpr uint8_t kEnter = 1;
    static constexpr uint8_t kLeave = 2;

    uint8_t type = 0;
    MESSAGE(P30301, type)
};

/// Asks for the damage ranking on the god of wealth.
struct P30302 {
    MESSAGE(P30302)
};

/// The damage ranking; `value` is a share of all the damage in hundredths of a percent (10000 is all of it).
struct U30303 {
    struct Hurt {
        std::string name;
        uint16_t value = 0;
        uint8_t rank = 0;
        FIELDS(name, value, rank)
    };

    std::vector<Hurt> hurt;
    MESSAGE(U30303, hurt)
};

/// The player who leads the event in bound gold, and how much.
struct U30304 {
    std::string name;
    uint8_t sex = 0;
    uint16_t icon = 0;
    uint32_t value = 0;
    MESSAGE(U30304, name, sex, icon, value)
};

/// Server time at which the next boys come.
struct U30305 {
    uint32_t time = 0;
    MESSAGE(U30305, time)
};

/// Server time at which the boys now in the map go.
struct U30306 {
    uint32_t time = 0;
    MESSAGE(U30306, time)
};

/// Boys left.
struct U30307 {
    uint8_t num = 0;
    MESSAGE(U30307, num)
};

/// The boss's health in hundredths of a percent (10000 is full), and the server time of its return, 0 for none.
struct U30308 {
    uint16_t blood = 0;
    uint32_t time = 0;
    MESSAGE(U30308, blood, time)
};

/// What the god of wealth's event brought.
struct U30309 {
    struct Gain {
        uint32_t id = 0;  ///< The item's base id.
        uint8_t bind = 0;
        uint32_t num = 0;
        FIELDS(id, bind, num)
    };

    std::vector<Gain> hurt;
    MESSAGE(U30309, hurt)
};

/// Kills counted for one of the four kill tasks, numbered from 1.
struct U30310 {
    uint8_t id = 0;
    uint16_t num = 0;
    MESSAGE(U30310, id, num)
};

/// Asks where boys can be found.
struct P30311 {
    MESSAGE(P30311)
};

/// A place of the current map, in pixels.
struct U30312 {
    uint16_t x = 0;
    uint16_t y = 0;
    MESSAGE(U30312, x, y)
};

/// Asks for the player's copper.
struct P30313 {
    MESSAGE(P30313)
};

struct U30314 {
    uint32_t num = 0;
    MESSAGE(U30314, num)
};

}  // namespace proto
