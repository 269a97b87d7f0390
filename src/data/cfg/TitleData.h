// The titles that figures wear, with their bonuses and pictures.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct TitleRow {
    /// Two frames of the chat sheet, one over the other.
    struct Badge {
        int base = 0;
        int over = 0;
        FIELDS(base, over)
    };

    int id = 0;
    std::string name;
    std::string desc;  ///< How it is won.
    int type = 0;      ///< Its tab on the title screen.
    int sort = 0;
    int icon = 0;       ///< A frame of "res/effect/title.csprite".
    int effect_id = 0;  ///< Shown over the wearer; 0 for none.
    Attrs attr;
    std::optional<Badge> chat_icon;
    FIELDS(id, name, desc, type, sort, icon, effect_id, attr, chat_icon)

    void checkReferences() const;
};

struct TitleTables {
    Rows<int, TitleRow> DATA1;
    FIELDS(DATA1)

    void checkReferences() const;
};

extern const TitleTables& TitleData;

}  // namespace config
