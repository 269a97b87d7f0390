// The become-stronger guide: its entries by group, the combat power recommended for each level of rebirth, and the
// grades of a role's power against it.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// One entry of the guide. Those of group 1 compare the power that a growth feature adds with what is recommended;
/// those of any other group describe an activity or a function.
struct StrongerRow {
    std::string name;
    std::string gName;  ///< The title of its group's tab.
    int group = 1;
    std::string icon;   ///< A frame of "res/newui/achievement.csprite", without ".png".
    std::string stage;  ///< Group 1: three percentages, highest first, as "90,70,50".
    int star = 0;       ///< Other groups: 0 to 5.
    int type = 0;       ///< 0 for a function; otherwise the activity type of the daily schedule.
    std::string desc;
    Jump deply;  ///< Where its go button leads; also whether it is shown at all.
    FIELDS(name, gName, group, icon, stage, star, type, desc, deply)
};

/// The recommendation from one role level on.
struct StrongerFight {
    int lev = 0;
    int64_t totalFigh = 0;
    /// "id,power|id,power|...": a power for the jump id of each group 1 entry.
    std::string fight;
    FIELDS(lev, totalFigh, fight)
};

struct StrongerGrade {
    int64_t fc = 0;  ///< The least power for the grade.
    int lev = 0;
    std::string step;  ///< The grade's letters: "c" to "sss".
    FIELDS(fc, lev, step)
};

struct StrongerTables {
    std::vector<StrongerRow> DATA1;               ///< In the order of display.
    std::vector<StrongerFight> DATA2;             ///< By rising `lev`.
    Rows<int, std::vector<StrongerGrade>> DATA3;  ///< By the `lev` of a recommendation, by falling `fc`.
    FIELDS(DATA1, DATA2, DATA3)
};

extern const StrongerTables& StrongerData;

}  // namespace config
