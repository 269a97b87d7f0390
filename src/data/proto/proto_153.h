// Messages 15300 to 15399: teams.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Asks for the two automatic settings.
struct P15300 {
    MESSAGE(P15300)
};

struct U15301 {
    uint8_t auto_invite = 0;
    uint8_t auto_apply = 0;
    MESSAGE(U15301, auto_invite, auto_apply)
};

/// Asks for the player's team.
struct P15302 {
    MESSAGE(P15302)
};

struct TeamMember {
    struct Look {
        uint8_t key = 0;
        uint32_t value = 0;
        FIELDS(key, value)
    };

    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint8_t vip = 0;
    uint32_t fc = 0;
    uint32_t map = 0;
    uint8_t is_online = 0;
    std::vector<Look> show_arg;
    FIELDS(rid, name, lev, sex, vip, fc, map, is_online, show_arg)
};

/// The player's team: no members without one.
struct U15303 {
    uint32_t team_id = 0;
    Int64 leader_id;
    std::vector<TeamMember> members;
    MESSAGE(U15303, team_id, leader_id, members)
};

/// Asks for the teams nearby.
struct P15304 {
    MESSAGE(P15304)
};

struct NearTeam {
    uint32_t team_id = 0;
    uint8_t team_num = 0;
    Int64 rid;  ///< The leader, as the other fields.
    std::string name;
    uint16_t lev = 0;
    uint32_t fc = 0;
    uint8_t sex = 0;
    uint8_t vip = 0;
    uint8_t auto_apply = 0;
    FIELDS(team_id, team_num, rid, name, lev, fc, sex, vip, auto_apply)
};

struct U15305 {
    std::vector<NearTeam> teams;
    MESSAGE(U15305, teams)
};

/// Asks for the players nearby.
struct P15306 {
    MESSAGE(P15306)
};

struct NearPlayer {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint32_t team_id = 0;
    uint32_t fc = 0;
    std::string guild_name;
    uint8_t sex = 0;
    uint8_t vip = 0;
    FIELDS(rid, name, lev, team_id, fc, guild_name, sex, vip)
};

struct U15307 {
    std::vector<NearPlayer> roles;
    MESSAGE(U15307, roles)
};

/// Creates a team that the player leads.
struct P15308 {
    MESSAGE(P15308)
};

struct U15309 {
    MESSAGE(U15309)
};

/// Both settings at once; `auto_apply` is four bytes wide.
struct P15310 {
    uint8_t auto_invite = 0;
    uint32_t auto_apply = 0;
    MESSAGE(P15310, auto_invite, auto_apply)
};

struct U15311 {
    MESSAGE(U15311)
};

/// Applies to join the team.
struct P15312 {
    uint32_t team_id = 0;
    MESSAGE(P15312, team_id)
};

struct U15313 {
    MESSAGE(U15313)
};

/// Invites the role into the player's team.
struct P15314 {
    Int64 rid;
    MESSAGE(P15314, rid)
};

struct U15315 {
    MESSAGE(U15315)
};

/// Hands the lead to that member.
struct P15316 {
    Int64 rid;
    MESSAGE(P15316, rid)
};

struct U15317 {
    MESSAGE(U15317)
};

/// Removes that member.
struct P15318 {
    Int64 rid;
    MESSAGE(P15318, rid)
};

struct U15319 {
    MESSAGE(U15319)
};

/// Leaves the team.
struct P15320 {
    MESSAGE(P15320)
};

/// The player has left the team.
struct U15321 {
    MESSAGE(U15321)
};

/// Someone applies to join the player's team.
struct U15322 {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint8_t vip = 0;
    uint32_t fc = 0;
    MESSAGE(U15322, rid, name, lev, sex, vip, fc)
};

/// Answers an application: `res` 1 accepts.
struct P15323 {
    Int64 rid;
    uint8_t res = 0;
    MESSAGE(P15323, rid, res)
};

struct U15324 {
    MESSAGE(U15324)
};

/// An invitation into the team of `rid`, which has `num` members.
struct U15325 {
    uint32_t team_id = 0;
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint8_t vip = 0;
    uint32_t fc = 0;
    uint8_t num = 0;
    MESSAGE(U15325, team_id, rid, name, lev, sex, vip, fc, num)
};

/// Answers an invitation: `res` 1 accepts.
struct P15326 {
    uint32_t team_id = 0;
    Int64 rid;
    uint8_t res = 0;
    MESSAGE(P15326, team_id, rid, res)
};

struct U15327 {
    MESSAGE(U15327)
};

/// Asks where a member is.
struct P15328 {
    Int64 rid;
    MESSAGE(P15328, rid)
};

struct U15329 {
    uint16_t map_base_id = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    MESSAGE(U15329, map_base_id, x, y)
};

}  // namespace proto
