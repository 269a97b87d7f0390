// Messages 21000 to 21099: the team dungeon's teams, their ready marks and the daily grade rewards.
#pragma once

#include <string>
#include <vector>

#include "data/proto/proto_173.h"
#include "data/wire/Message.h"

namespace proto {

/// Today's best grade (0 to 6) and the grade up to which its rewards have been claimed; the server pushes it.
struct U21000 {
    uint8_t grade_max = 0;
    uint8_t grade_gain = 0;
    MESSAGE(U21000, grade_max, grade_gain)
};

/// Asks for the open teams.
struct P21001 {
    MESSAGE(P21001)
};

struct MultiTeamHead {
    uint16_t icon = 0;
    uint8_t sex = 0;
    FIELDS(icon, sex)
};

/// An open team under the name of its captain, with its combat-power limit.
struct MultiTeamEntry {
    uint32_t id = 0;
    std::string name;
    uint32_t fc = 0;
    std::vector<MultiTeamHead> mems;
    FIELDS(id, name, fc, mems)
};

/// The open teams, in the server's order.
struct U21002 {
    std::vector<MultiTeamEntry> list;
    MESSAGE(U21002, list)
};

/// Makes a team with the player as its captain.
struct P21003 {
    MESSAGE(P21003)
};

/// Joins whichever team the server picks.
struct P21004 {
    MESSAGE(P21004)
};

/// Joins team `id`, ready at once when `ready` is 1.
struct P21005 {
    uint32_t id = 0;
    uint8_t ready = 0;
    MESSAGE(P21005, id, ready)
};

struct MultiTeamMember {
    Int64 rid;
    std::string name;
    uint32_t fc = 0;
    uint8_t ready = 0;
    std::vector<ShowArg> show_arg;  ///< Looks by attribute number.
    FIELDS(rid, name, fc, ready, show_arg)
};

/// The player's own team: `rid` is its captain, `fc` its combat-power limit (0 for none).
struct U21006 {
    Int64 rid;
    uint32_t fc = 0;
    std::vector<MultiTeamMember> mems;
    MESSAGE(U21006, rid, fc, mems)
};

/// Switches the player's ready mark, on or off.
struct P21007 {
    MESSAGE(P21007)
};

/// Leaves the team.
struct P21008 {
    MESSAGE(P21008)
};

/// Starts the team dungeon with the player's team.
struct P21009 {
    MESSAGE(P21009)
};

/// Calls for members in the world chat.
struct P21010 {
    MESSAGE(P21010)
};

/// Invites the role into the player's dungeon team.
struct P21011 {
    Int64 rid;
    MESSAGE(P21011, rid)
};

/// An invitation into the dungeon team `id` of dungeon `dun_id`, which has `num` members.
struct U21012 {
    uint32_t dun_id = 0;
    uint32_t id = 0;
    Int64 rid;
    std::string name;
    uint32_t fc = 0;
    uint16_t lev = 0;
    uint8_t num = 0;
    MESSAGE(U21012, dun_id, id, rid, name, fc, lev, num)
};

/// Accepts an invitation into a dungeon team.
struct P21013 {
    uint32_t dun_id = 0;
    uint32_t id = 0;
    MESSAGE(P21013, dun_id, id)
};

/// The player is in no team any more.
struct U21014 {
    MESSAGE(U21014)
};

/// Takes a member out of the team; the captain's.
struct P21015 {
    Int64 rid;
    MESSAGE(P21015, rid)
};

/// Claims the next grade reward of the day.
struct P21016 {
    MESSAGE(P21016)
};

/// Sets the team's combat-power limit, 0 for none; the captain's.
struct P21017 {
    uint32_t fc = 0;
    MESSAGE(P21017, fc)
};

/// Asks for the players nearby who could join a dungeon team.
struct P21018 {
    MESSAGE(P21018)
};

}  // namespace proto
