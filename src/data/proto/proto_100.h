// Messages 10000 to 10099: the connection's own, notices, and the login conversation.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Heartbeat.
struct P10000 {
    MESSAGE(P10000)
};

/// Heartbeat reply.
struct U10001 {
    uint32_t time = 0;
    MESSAGE(U10001, time)
};

/// Base time: the first message of every connection.
struct U10002 {
    uint32_t sys_time = 0;
    uint32_t open_time = 0;
    uint32_t merge_time = 0;  ///< 0 when the server was never merged.
    MESSAGE(U10002, sys_time, open_time, merge_time)
};

/// Kicked off.
struct U10003 {
    static constexpr uint8_t kLoggedInElsewhere = 1;

    uint8_t res = 0;
    MESSAGE(U10003, res)
};

/// A row of the notice table.
struct U10004 {
    uint16_t notice_id = 0;
    MESSAGE(U10004, notice_id)
};

/// A row of the notice table followed by `msg`; with id 0, a notice that the server composed.
struct U10005 {
    uint16_t notice_id = 0;
    std::string msg;
    MESSAGE(U10005, notice_id, msg)
};

/// The application went to the background.
struct P10006 {
    MESSAGE(P10006)
};

/// Reserved: the client does not send it.
struct P10010 {
    uint8_t login_type = 0;
    MESSAGE(P10010, login_type)
};

/// Account login.
struct P10011 {
    uint32_t timestamp = 0;
    std::string user_name;
    uint16_t cid = 0;
    std::string os;
    std::string device;
    std::string sign;
    MESSAGE(P10011, timestamp, user_name, cid, os, device, sign)
};

/// Account login accepted.
struct U10012 {
    MESSAGE(U10012)
};

/// Asks for the account's roles on a server.
struct P10013 {
    uint32_t srv_id = 0;
    MESSAGE(P10013, srv_id)
};

struct U10014 {
    struct Role {
        Int64 id;
        std::string name;
        uint8_t career = 0;
        uint8_t sex = 0;
        uint32_t lev = 0;
        FIELDS(id, name, career, sex, lev)
    };

    std::vector<Role> role_list;
    MESSAGE(U10014, role_list)
};

/// Asks for a random role name.
struct P10015 {
    uint8_t sex = 0;
    uint32_t srv_id = 0;
    MESSAGE(P10015, sex, srv_id)
};

struct U10016 {
    std::string role_name;
    MESSAGE(U10016, role_name)
};

/// Creates a role.
struct P10017 {
    std::string role_name;
    uint8_t sex = 0;
    uint32_t srv_id = 0;
    MESSAGE(P10017, role_name, sex, srv_id)
};

struct U10018 {
    Int64 role_id;
    uint32_t reg_time = 0;
    std::string str_id;  ///< The id as the web service writes it.
    MESSAGE(U10018, role_id, reg_time, str_id)
};

/// Enters the game with a role.
struct P10019 {
    Int64 role_id;
    std::string ext_param;
    MESSAGE(P10019, role_id, ext_param)
};

struct U10020 {
    uint32_t reg_time = 0;
    MESSAGE(U10020, reg_time)
};

}  // namespace proto
