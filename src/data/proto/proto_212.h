// Messages 21200 to 21299: the war between guilds.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Enters the war's map; the server moves the player there.
struct P21200 {
    MESSAGE(P21200)
};

/// Asks how the war stands.
struct P21201 {
    MESSAGE(P21201)
};

/// How the war stands, and the guilds placed in its three tiers.
struct U21202 {
    struct Guild {
        uint8_t type = 0;  ///< Its tier: 1 upper, 2 middle, 3 lower palace.
        Int64 gid;
        std::string name;
        uint32_t fc = 0;
        uint8_t rank = 0;       ///< Its order in the tier before the war.
        uint8_t area_rank = 0;  ///< Its place in the tier after the war.
        FIELDS(type, gid, name, fc, rank, area_rank)
    };

    uint8_t state = 0;  ///< 0 not yet placed, 1 support, 2 award, 3 support closed.
    Int64 award_gid;    ///< The guild beside whose place the award waits.
    Int64 supprot_gid;  ///< The guild that the player supports; zero for none.
    std::vector<Guild> guilds;
    MESSAGE(U21202, state, award_gid, supprot_gid, guilds)
};

/// The totem at the centre of the map.
struct U21203 {
    uint32_t base_id = 0;
    std::string name;
    uint32_t hp = 0;
    uint32_t hp_max = 0;
    MESSAGE(U21203, base_id, name, hp, hp_max)
};

/// Who holds the totem; a zero id and an empty name for nobody.
struct U21204 {
    Int64 gid;
    std::string name;
    MESSAGE(U21204, gid, name)
};

/// The guilds on the war's map.
struct U21205 {
    struct Guild {
        Int64 gid;
        std::string name;
        uint8_t tower = 0;
        uint32_t total_hp = 0;
        FIELDS(gid, name, tower, total_hp)
    };

    std::vector<Guild> list;
    MESSAGE(U21205, list)
};

/// The player's own standing in the war.
struct U21206 {
    uint32_t score = 0;
    uint32_t goods = 0;
    MESSAGE(U21206, score, goods)
};

/// The player's kill streak.
struct U21207 {
    uint32_t num = 0;
    MESSAGE(U21207, num)
};

/// A base that still stands, or the totem.
struct WarPos {
    static constexpr uint8_t kTotem = 4;

    uint8_t type = 0;  ///< The base's number, 1 to 3, or `kTotem`.
    uint32_t x = 0, y = 0;
    FIELDS(type, x, y)
};

struct U21208 {
    uint8_t guild_no = 0;  ///< The player's own base.
    std::vector<WarPos> list;
    MESSAGE(U21208, guild_no, list)
};

/// Supports a guild of a tier.
struct P21209 {
    uint8_t type = 0;
    Int64 gid;
    MESSAGE(P21209, type, gid)
};

/// Claims the award.
struct P21210 {
    MESSAGE(P21210)
};

/// Spends goods on a war car of kind 1 or 2.
struct P21211 {
    uint8_t type = 0;
    MESSAGE(P21211, type)
};

/// Asks from where to attack a base.
struct P21212 {
    uint8_t type = 0;
    MESSAGE(P21212, type)
};

struct U21213 {
    uint8_t type = 0;
    uint32_t x = 0, y = 0;
    MESSAGE(U21213, type, x, y)
};

/// Leaves the war car.
struct P21214 {
    MESSAGE(P21214)
};

}  // namespace proto
