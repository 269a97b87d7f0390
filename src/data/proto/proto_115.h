// Messages 11500 to 11599: the player's skills and their shortcut slots.
#pragma once

#include "data/wire/Message.h"

namespace proto {

struct SkillInfo {
    uint32_t id = 0;
    uint16_t lev = 0;
    uint32_t cd = 0;  ///< Milliseconds of cooldown left.
    FIELDS(id, lev, cd)
};

struct Shortcut {
    uint8_t pos = 0;
    uint8_t type = 0;
    uint32_t id = 0;  ///< The skill; 0 for an empty slot.
    FIELDS(pos, type, id)
};

/// The learned skills.
struct U11500 {
    std::vector<SkillInfo> skill_list;
    MESSAGE(U11500, skill_list)
};

/// Part of the protocol, but never sent by this client.
struct P11501 {
    uint32_t id = 0;
    MESSAGE(P11501, id)
};

/// A skill is learned or has a new level; level 0 takes it out of the rotation.
struct U11502 {
    uint32_t id = 0;
    uint16_t lev = 0;
    MESSAGE(U11502, id, lev)
};

/// All shortcut slots.
struct U11510 {
    std::vector<Shortcut> shorts;
    MESSAGE(U11510, shorts)
};

/// Asks to fill a slot.
struct P11511 {
    uint8_t pos = 0;
    uint8_t type = 0;
    uint32_t id = 0;
    MESSAGE(P11511, pos, type, id)
};

/// The slots that have changed.
struct U11512 {
    std::vector<Shortcut> shorts;
    MESSAGE(U11512, shorts)
};

}  // namespace proto
