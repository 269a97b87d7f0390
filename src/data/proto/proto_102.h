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

/// Says something to one player.
struct P10203 {
    Int64 id;  ///< The partner.
    std::string name;
    std::string msg;
    MESSAGE(P10203, id, name, msg)
};

/// A private line: `to_*` is the receiver, the rest the sender. The player's own lines come back with `rid` the
/// player and `to_rid` the partner.
struct U10204 {
    struct Ext {
        uint32_t type = 0;
        uint32_t value = 0;
        FIELDS(type, value)
    };

    Int64 to_rid;
    std::string to_name;
    uint8_t to_sex = 0;
    uint8_t to_vip = 0;
    std::string msg;
    Int64 rid;
    std::string name;
    uint8_t sex = 0;
    uint8_t vip = 0;
    uint16_t icon = 0;
    uint16_t lev = 0;
    std::string g_name;
    uint32_t fc = 0;
    uint8_t label = 0;
    uint32_t title = 0;
    std::vector<Ext> ext;
    MESSAGE(U10204, to_rid, to_name, to_sex, to_vip, msg, rid, name, sex, vip, icon, lev, g_name, fc, label, title, ext)
};

/// An item shown in a line: its bag cell, and the words that follow it up to the next item.
struct ShownItem {
    uint16_t pos = 0;
    std::string suffix;
    FIELDS(pos, suffix)
};

/// A line that shows items: `msg` is what stands before the first. The server puts the items back between the pieces.
struct P10205 {
    uint8_t channel = 0;
    std::string msg;
    std::vector<ShownItem> pos_list;
    MESSAGE(P10205, channel, msg, pos_list)
};

struct P10206 {
    Int64 id;
    std::string name;
    std::string msg;
    std::vector<ShownItem> pos_list;
    MESSAGE(P10206, id, name, msg, pos_list)
};

/// Something other than words on a channel: 1 rolls the dice.
struct P10207 {
    uint8_t channel = 0;
    uint8_t type = 0;
    MESSAGE(P10207, channel, type)
};

struct P10208 {
    Int64 id;
    std::string name;
    uint8_t type = 0;
    MESSAGE(P10208, id, name, type)
};

/// Asks for the last lines of a channel (`id` 0), or of the talk with one partner (the private channel and the
/// partner's id). They come as U10202 or U10204.
struct P10210 {
    uint8_t channel = 0;
    Int64 id;
    MESSAGE(P10210, channel, id)
};

/// The players that the player has talked with in private.
struct U10211 {
    struct Partner {
        Int64 id;
        std::string name;
        FIELDS(id, name)
    };

    std::vector<Partner> list;
    MESSAGE(U10211, list)
};

struct P10212 {
    uint8_t channel = 0;
    Int64 id;
    MESSAGE(P10212, channel, id)
};

/// Reports a line as it was received; `stime` is when it was said, or 0.
struct P10213 {
    Int64 rid;
    std::string name;
    uint8_t channel = 0;
    std::string msg;
    uint32_t stime = 0;
    MESSAGE(P10213, rid, name, channel, msg, stime)
};

}  // namespace proto
