// Messages 30400 to 30499: the guild box, called and fought in the guild's own map.
#pragma once

#include <string>

#include "data/wire/Message.h"

namespace proto {

/// The whole box as the server holds it.
struct U30401 {
    uint8_t state = 0;  ///< 0 to 7, from waiting for the call to over.
    uint16_t hp = 0;    ///< In hundredths of a per cent: 10000 is whole.
    uint8_t lv = 0;
    uint16_t mon_num = 0;  ///< Monsters of the wave still alive.
    std::string call;      ///< Who called the higher box.
    std::string called;
    uint32_t time = 0;  ///< When the wave ends, server time in seconds; 0 for none.
    MESSAGE(U30401, state, hp, lv, mon_num, call, called, time)
};

struct U30402 {
    uint8_t state = 0;
    MESSAGE(U30402, state)
};

struct U30403 {
    uint16_t hp = 0;
    MESSAGE(U30403, hp)
};

struct U30404 {
    uint16_t mon_num = 0;
    MESSAGE(U30404, mon_num)
};

struct U30405 {
    std::string call;
    std::string called;
    MESSAGE(U30405, call, called)
};

/// Calls the box.
struct P30406 {
    static constexpr uint8_t kBox = 1;
    static constexpr uint8_t kHigherBox = 2;  ///< For a price.

    uint8_t type = 0;
    MESSAGE(P30406, type)
};

/// Asks for the box's level and fed experience.
struct P30407 {
    MESSAGE(P30407)
};

struct U30408 {
    uint8_t lv = 0;
    uint16_t exp = 0;  ///< Fed into the current level.
    MESSAGE(U30408, lv, exp)
};

/// Feeds the box one feed item.
struct P30409 {
    MESSAGE(P30409)
};

/// The experience the player has gained in the scene.
struct U30410 {
    uint32_t exp = 0;
    MESSAGE(U30410, exp)
};

/// When the current monster wave ends, server time in seconds.
struct U30411 {
    uint32_t time = 0;
    MESSAGE(U30411, time)
};

}  // namespace proto
