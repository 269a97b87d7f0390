// The random attributes of exterior equipment and runes, as their tips list them.
#pragma once

#include "game/bag/ItemRecord.h"

namespace game {

struct RolledAttrs {
    struct Line {
        std::string name;
        std::optional<int64_t> value;  ///< None for an item that has not been rolled yet.
        std::string range;             ///< "[100-150]"
    };
    /// What to do at a rolled attribute whose ranges the table lacks.
    enum class WithoutRanges { Skip, Stop };

    std::vector<Line> lines;  ///< In the order of display; attributes that have none are left out.
    int64_t power = 0;        ///< Of all attributes; an unrolled item counts at its best.
};

RolledAttrs generateValue(const ItemInfo& item, RolledAttrs::WithoutRanges withoutRanges);

}  // namespace game
