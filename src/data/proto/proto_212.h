// Messages 21200 to 21299: the war between guilds.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// Who holds the totem.
struct U21204 {
    Int64 gid;
    std::string name;
    MESSAGE(U21204, gid, name)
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

}  // namespace proto
