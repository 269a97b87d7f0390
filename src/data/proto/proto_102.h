// Messages 10200 to 10299: the chat.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Says something on a channel.
struct P10201 {
    uint8_t channel = 0;
    std::string msg;
    MESSAGE(P10201, channel, msg)
};

/// A line on a channel, the player's own included.
struct U10202 {
    struct Ext {
        uint8_t type = 0;
        uint32_t value = 0;
        FIELDS(type, value)
    };

    uint8_t channel = 0;
    std::string msg;
    Int64 rid;
    std::string name;
    uint8_t sex = 0;
    uint8_t vip = 0;
    uint16_t icon = 0;
    uint16_t lev = 0;
    std::string g_name;
    uint8_t g_job = 0;
    uint32_t fc = 0;
    uint8_t label = 0;
    uint32_t title = 0;
    std::vector<Ext> ext;
    MESSAGE(U10202, channel, msg, rid, name, sex, vip, icon, lev, g_name, g_job, fc, label, title, ext)
};

}  // namespace proto
