// The value record of a figure. It is shared, not copied: message handlers change it in place, and the figure writes
// its position back.
#pragma once

#include <memory>

#include "game/scene/livething/vo/Attributes.h"

namespace data {
class ConstRef;
}

namespace game {

/// Names a figure within one scene; 0 is none.
using ObjId = int;

struct ObjVo : Attributes {
    struct Buff {
        struct Shown {
            int key = 0;
            int64_t val = 0;
            FIELDS(key, val)
        };

        Int64 caster;
        int64_t base_id = 0, lev = 0, end_time = 0;
        std::vector<Shown> effect_show;
        FIELDS(caster, base_id, lev, end_time, effect_show)
    };

    /// The record of a message: its fields, and then the attributes of its `show_arg`, if it has one.
    static std::shared_ptr<ObjVo> from(const data::ConstRef& source);

    /// Takes over the fields of `source` that a record has; `label`, `lev`, `sex`, `move` and `atk` under its own
    /// names.
    void setData(const data::ConstRef& source);
    /// Sets attributes by their numbers, from a list of {`key`, `value`}. Unknown keys are skipped.
    void setArg(const data::ConstRef& list);

    ObjId _objId = 0;
    Int64 id;                               ///< The server's; zero for followers and NPCs.
    int base_id = 0, btype = 0, stype = 0;  ///< Of a monster: its row and its kinds.
    int is_move = 0, is_atk = 0;
    int atked = 1;  ///< 0 cannot be attacked.
    int resId = 0;  ///< The body's model.
    int shadowId = 0, mountId = 0, chassisId = 0;
    std::vector<Buff> buff;
    FIELDS(id, base_id, btype, stype, is_move, is_atk, atked, resId, shadowId, mountId, chassisId, buff)
};

using ObjVoPtr = std::shared_ptr<ObjVo>;

}  // namespace game
