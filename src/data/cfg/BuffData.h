// The timed conditions that the server puts on figures, a row for each level.
#pragma once

#include "data/cfg/Records.h"

namespace config {

struct BuffRow {
    static constexpr int kUntimed = 1;

    int id = 0;
    int lev = 0;
    std::string name;
    std::string desc;
    std::string icon;           ///< A frame of "res/newui/buffIcon.csprite", without ".png".
    std::vector<int> eff_list;  ///< The effects that play on the owner while it lasts.
    Attrs attr;
    int time_type = 0;                           ///< `kUntimed` shows a fixed text in place of the countdown.
    int duration = 0, disple = 0, eff_type = 0;  ///< The server's.
    FIELDS(id, lev, name, desc, icon, eff_list, attr, time_type, duration, disple, eff_type)

    void checkReferences() const;
};

struct BuffTables {
    Rows<std::string, BuffRow> buff;  ///< By id and level: "3_2".
    FIELDS(buff)

    const BuffRow* find(int64_t id, int level) const;
};

extern const BuffTables& BuffData;

}  // namespace config
