// Messages 31100 to 31199: the treasure hunt.
#pragma once

#include <string>
#include <vector>

#include "data/proto/proto_160.h"
#include "data/wire/Message.h"

namespace proto {

/// Asks which treasure groups are open.
struct P31100 {
    MESSAGE(P31100)
};

/// The treasure groups that the server opens.
struct U31101 {
    struct Group {
        uint8_t grp = 0;
        uint8_t switch_ = 0;  ///< 1: the group has a prize pool to show.
        FIELDS(grp, switch_)
    };

    uint8_t state = 0;
    std::vector<Group> list;
    MESSAGE(U31101, state, list)
};

/// Draws from a treasure group once (1) or ten times (2).
struct P31102 {
    static constexpr uint8_t kOnce = 1;
    static constexpr uint8_t kTen = 2;

    uint8_t group = 0;
    uint8_t type = 0;
    MESSAGE(P31102, group, type)
};

/// What a draw brought, and the points that it earned.
struct U31103 {
    std::vector<ItemEntry> list;
    uint32_t jifen = 0;
    MESSAGE(U31103, list, jifen)
};

/// Asks for a group's recent winners across the server.
struct P31104 {
    uint8_t group = 0;
    MESSAGE(P31104, group)
};

struct U31105 {
    struct Winner {
        std::string name;
        std::vector<ItemEntry> list;
        uint32_t time = 0;  ///< Server time of the draw.
        FIELDS(name, list, time)
    };

    uint8_t group = 0;
    std::vector<Winner> role;
    MESSAGE(U31105, group, role)
};

/// Asks for the role's own prizes of a group.
struct P31106 {
    uint8_t group = 0;
    MESSAGE(P31106, group)
};

struct U31107 {
    uint8_t group = 0;
    std::vector<ItemEntry> list;
    MESSAGE(U31107, group, list)
};

/// Asks for a group's prize pool.
struct P31108 {
    uint8_t group = 0;
    MESSAGE(P31108, group)
};

struct U31109 {
    struct Entry {
        uint8_t id = 0;
        uint8_t type = 0;
        std::vector<ItemEntry> list;  ///< The prize that the entry shows is the first.
        FIELDS(id, type, list)
    };

    uint8_t group = 0;
    std::vector<Entry> list;
    MESSAGE(U31109, group, list)
};

}  // namespace proto
