// Messages 12000 to 12099: the player's role.
#pragma once

#include "data/wire/Message.h"

namespace proto {

// An attribute, by its number in the attribute table, with a value of one of the three widths.

struct Attr32 {
    uint8_t key = 0;
    uint32_t val = 0;
    FIELDS(key, val)
};

struct AttrStr {
    uint8_t key = 0;
    std::string val;
    FIELDS(key, val)
};

struct Attr64 {
    uint8_t key = 0;
    Int64 val;
    FIELDS(key, val)
};

/// Asks for one attribute again.
struct P12000 {
    uint8_t key = 0;
    MESSAGE(P12000, key)
};

struct U12001 {
    std::vector<Attr32> attrs_32;
    MESSAGE(U12001, attrs_32)
};

struct U12002 {
    std::vector<AttrStr> attrs_str;
    MESSAGE(U12002, attrs_str)
};

struct U12003 {
    std::vector<Attr64> attrs_64;
    MESSAGE(U12003, attrs_64)
};

/// Asks for the role information: the first message of play.
struct P12004 {
    MESSAGE(P12004)
};

/// The role information.
struct U12011 {
    Int64 id;
    uint32_t srv_id = 0;
    std::vector<Attr32> attrs_32;
    std::vector<AttrStr> attrs_str;
    std::vector<Attr64> attrs_64;
    MESSAGE(U12011, id, srv_id, attrs_32, attrs_str, attrs_64)
};

/// The seconds of gathering that are left; 0 ends it.
struct U12012 {
    uint8_t left = 0;
    MESSAGE(U12012, left)
};

/// The player has died.
struct U12020 {
    std::string name;  ///< The killer's.
    MESSAGE(U12020, name)
};

/// Asks to be revived.
struct P12021 {
    enum class Type : uint8_t { Paid, Free };

    Type type{};
    MESSAGE(P12021, type)
};

/// The player is alive again, at this place.
struct U12022 {
    uint32_t x = 0, y = 0;
    uint32_t hp = 0;
    MESSAGE(U12022, x, y, hp)
};

/// Asks for a PK mode; the answer is a change of the attribute `pk_mod`.
struct P12023 {
    uint8_t mod = 0;
    MESSAGE(P12023, mod)
};

/// Asks for a trip by fly shoes.
struct P12024 {
    uint32_t map_base_id = 0;
    uint32_t x = 0, y = 0;
    MESSAGE(P12024, map_base_id, x, y)
};

/// How to make the trip: 1 walk, 2 jump, 3 fly out and drop in, 4 drop back in.
struct U12025 {
    uint8_t type = 0;
    uint32_t map_base_id = 0;
    uint32_t x = 0, y = 0;
    MESSAGE(U12025, type, map_base_id, x, y)
};

/// The trip is done.
struct P12026 {
    MESSAGE(P12026)
};

/// A place on a boss map that a chat link names: the map's id and the centre of the cell in pixels.
struct P12044 {
    Int64 map_id;
    uint32_t x = 0;
    uint32_t y = 0;
    MESSAGE(P12044, map_id, x, y)
};

/// A player who could cultivate together with the role.
struct SitPartner {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint8_t vip = 0;
    uint16_t icon_id = 0;
    FIELDS(rid, name, lev, sex, vip, icon_id)
};

/// Sits down in meditation, or stands up when seated.
struct P12027 {
    MESSAGE(P12027)
};

/// Starts double cultivation with that player.
struct P12028 {
    Int64 id;
    MESSAGE(P12028, id)
};

/// Asks for the nearby players who could be partners.
struct P12029 {
    MESSAGE(P12029)
};

struct U12030 {
    std::vector<SitPartner> list;
    MESSAGE(U12030, list)
};

/// A step of experience from meditation.
struct U12031 {
    uint53 exp;
    MESSAGE(U12031, exp)
};

/// When the present meditation began, in the server's seconds.
struct U12033 {
    uint32_t ts = 0;
    MESSAGE(U12033, ts)
};

/// Changes the role's portrait, name or sex, by the attribute's key: 92 `value` the portrait, 55 `str` the name, 46
/// `value` the sex. The change comes back as an ordinary change of that attribute.
struct P12032 {
    uint8_t key = 0;
    uint16_t value = 0;
    std::string str;
    MESSAGE(P12032, key, value, str)
};

/// Asks which portraits the role has unlocked.
struct P12034 {
    MESSAGE(P12034)
};

struct U12035 {
    struct Owned {
        uint16_t own_id = 0;
        FIELDS(own_id)
    };
    struct Locked {
        uint16_t id = 0;
        FIELDS(id)
    };

    std::vector<Owned> owns;
    std::vector<Locked> list;
    MESSAGE(U12035, owns, list)
};

/// Invites that player to double cultivation.
struct P12036 {
    Int64 rid;
    MESSAGE(P12036, rid)
};

/// An invitation to double cultivation from that player.
struct U12037 {
    Int64 rid;
    std::string name;
    uint16_t lev = 0;
    uint8_t sex = 0;
    uint8_t vip = 0;
    uint16_t icon_id = 0;
    MESSAGE(U12037, rid, name, lev, sex, vip, icon_id)
};

/// Answers the invitation of that player; 1 accepts.
struct P12038 {
    Int64 rid;
    uint8_t res = 0;
    MESSAGE(P12038, rid, res)
};

/// An invitation was accepted: walk to that player to sit together.
struct U12039 {
    Int64 rid;
    MESSAGE(U12039, rid)
};

/// The experience that the player gains in a minute of the present fight.
struct U12045 {
    uint53 exp;
    MESSAGE(U12045, exp)
};

/// The player has tapped the control at which a tutorial step pointed.
struct P12042 {
    uint32_t id = 0;  ///< The step's report number.
    MESSAGE(P12042, id)
};

/// Asks which servers are merged with this one.
struct P12046 {
    MESSAGE(P12046)
};

struct U12047 {
    struct Server {
        uint32_t id = 0;
        FIELDS(id)
    };

    uint32_t srv = 0;
    std::vector<Server> list;
    MESSAGE(U12047, srv, list)
};

// Riding two on one mount.

/// Invites that player onto the sender's two-rider mount.
struct P12054 {
    Int64 rid;
    MESSAGE(P12054, rid)
};

/// Gets off the two-rider mount.
struct P12055 {
    MESSAGE(P12055)
};

/// An invitation from that player.
struct U12056 {
    Int64 rid;
    std::string name;
    uint8_t sex = 0;
    uint16_t icon = 0;  ///< The portrait's id.
    MESSAGE(U12056, rid, name, sex, icon)
};

/// Answers the invitation of player `rid`; `res` 1 accepts.
struct P12057 {
    Int64 rid;
    uint8_t res = 0;
    MESSAGE(P12057, rid, res)
};

/// Asks which recharge tiers the role has bought.
struct P12040 {
    MESSAGE(P12040)
};

struct U12041 {
    struct Bought {
        uint16_t id = 0;  ///< A tier's number.
        FIELDS(id)
    };

    std::vector<Bought> list;
    MESSAGE(U12041, list)
};

// Feedback, and the rewards for rating the game, following its fan page and sharing it.

/// A feedback text, as the player wrote it.
struct P12043 {
    std::string msg;
    MESSAGE(P12043, msg)
};

/// The rating reward's state (`state1`) and the fan-page reward's (`state2`).
struct U12050 {
    uint8_t state1 = 0;
    uint8_t state2 = 0;
    MESSAGE(U12050, state1, state2)
};

/// Claims the rating reward (1) or the fan-page reward (2).
struct P12051 {
    uint8_t id = 0;
    MESSAGE(P12051, id)
};

/// `state` 1: the share reward has been claimed.
struct U12052 {
    uint8_t state = 0;
    MESSAGE(U12052, state)
};

/// Claims the share reward.
struct P12053 {
    MESSAGE(P12053)
};

/// The player has shared the game.
struct P12058 {
    MESSAGE(P12058)
};

}  // namespace proto
