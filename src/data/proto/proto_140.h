// Messages 14000 to 14099: casts and their results. Points are map pixels.
#pragma once

#include "data/wire/Message.h"

namespace proto {

/// An object that the client found in the skill's area.
struct CastTarget {
    Int64 id;
    FIELDS(id)
};

/// The player casts a skill.
struct P14000 {
    uint32_t skill_id = 0;
    uint32_t x = 0, y = 0;    ///< The hit point.
    uint32_t mx = 0, my = 0;  ///< The end of the caster's dash; 0, 0 for none.
    std::vector<CastTarget> targets;
    MESSAGE(P14000, skill_id, x, y, mx, my, targets)
};

/// What anyone's cast did.
struct U14001 {
    /// What the hit does to the target's place; any other value does nothing.
    enum class Move : uint8_t { None, KnockBack, KnockUp };

    struct Target {
        Int64 tid;
        uint32_t hp = 0;    ///< After the hit.
        uint8_t htype = 0;  ///< Chooses the damage number's look.
        Move tmove{};
        uint32_t tx = 0, ty = 0;  ///< Where the target ends up.
        FIELDS(tid, hp, htype, tmove, tx, ty)
    };

    Int64 id;  ///< The caster; a high half of 0 for none.
    uint32_t skill_id = 0;
    uint32_t x = 0, y = 0;
    std::vector<Target> targets;
    MESSAGE(U14001, id, skill_id, x, y, targets)
};

/// The player's pet casts a skill.
struct P14002 {
    uint32_t skill_id = 0;
    uint32_t x = 0, y = 0;
    std::vector<CastTarget> targets;
    MESSAGE(P14002, skill_id, x, y, targets)
};

/// What a pet's cast did.
struct U14003 {
    struct Target {
        Int64 tid;
        uint32_t hp = 0;
        uint8_t htype = 0;
        FIELDS(tid, hp, htype)
    };

    Int64 id;  ///< The pet's owner.
    uint32_t skill_id = 0;
    std::vector<Target> targets;
    MESSAGE(U14003, id, skill_id, targets)
};

}  // namespace proto
