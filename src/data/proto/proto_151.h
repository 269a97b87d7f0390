// Messages 15100 to 15199: friends, enemies, the blacklist and applications to become friends.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// One role in one of the player's relation lists.
struct RelationRecord {
    struct Value {
        uint8_t type = 0;
        uint32_t value = 0;
        FIELDS(type, value)
    };

    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint32_t fc = 0;
    uint8_t vip = 0;
    uint16_t icon = 0;
    std::string guild_name;
    uint32_t logout = 0;  ///< 0 while online, else the server time of the logout.
    uint32_t intimacy = 0;
    uint32_t hot_chat = 0;  ///< Days of hot chat.
    uint32_t event_map = 0;
    uint32_t event_time = 0;
    std::vector<Value> list;
    uint8_t marry_type = 0;
    FIELDS(rid, name, lev, sex, fc, vip, icon, guild_name, logout, intimacy, hot_chat, event_map, event_time, list,
           marry_type)
};

/// Asks for the four relation lists.
struct P15100 {
    MESSAGE(P15100)
};

struct U15101 {
    std::vector<RelationRecord> friend_;
    std::vector<RelationRecord> enemy;
    std::vector<RelationRecord> black;
    std::vector<RelationRecord> apply;
    MESSAGE(U15101, friend_, enemy, black, apply)
};

/// Applies to become friends with the role (`type` 1), or puts it on the blacklist (3).
struct P15102 {
    Int64 rid;
    uint8_t type = 0;
    MESSAGE(P15102, rid, type)
};

struct U15103 {
    Int64 rid;
    uint8_t type = 0;
    MESSAGE(U15103, rid, type)
};

/// Answers the role's application: `res` 1 accepts, 0 refuses.
struct P15105 {
    Int64 rid;
    uint8_t res = 0;
    MESSAGE(P15105, rid, res)
};

struct U15107 {
    std::string name;
    MESSAGE(U15107, name)
};

/// Takes the role out of the list of `type`.
struct P15109 {
    uint8_t type = 0;
    Int64 rid;
    MESSAGE(P15109, type, rid)
};

/// The role has left the list of `type`.
struct U15110 {
    uint8_t type = 0;
    Int64 rid;
    MESSAGE(U15110, type, rid)
};

/// A role has entered the list of `type`, or changed in it: the first record of `list`.
struct U15111 {
    uint8_t type = 0;
    std::vector<RelationRecord> list;
    MESSAGE(U15111, type, list)
};

/// Looks a role up by its name.
struct P15113 {
    std::string name;
    MESSAGE(P15113, name)
};

struct U15114 {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint32_t fc = 0;
    uint8_t sex = 0;
    uint8_t vip = 0;
    uint16_t icon = 0;
    std::string guild_name;
    MESSAGE(U15114, rid, name, lev, fc, sex, vip, icon, guild_name)
};

/// The player's intimacy with a role has changed.
struct U15115 {
    Int64 rid;
    uint32_t intimacy = 0;
    MESSAGE(U15115, rid, intimacy)
};

/// Asks whether the role is online.
struct P15116 {
    Int64 rid;
    MESSAGE(P15116, rid)
};

struct U15117 {
    Int64 rid;
    uint8_t online = 0;  ///< 0 offline.
    MESSAGE(U15117, rid, online)
};

}  // namespace proto
